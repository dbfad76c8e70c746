#include "PictureFile.h"

#include <cstdint>
#include <cstring>

namespace mrkuz::ui::picturefile {

namespace {

constexpr char kMagic[] = "MRKZPIC1";
constexpr qsizetype kMagicSize = 8;
constexpr qsizetype kNumber = 8; // bytes of each number

// The fields of a picture's entry, in their order.
enum Field : int { LogicalWidth, LogicalHeight, Width, Height, Format, BytesPerLine, Offset };
constexpr int kFields = Offset + 1;
constexpr qsizetype kEntry = kFields * kNumber;
constexpr qsizetype kHeader = kMagicSize + kNumber; // the magic and the count

qsizetype entryAt(std::int64_t index) {
    return kHeader + qsizetype(index) * kEntry;
}

void put(QByteArray& out, std::int64_t value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

QByteArray encode(const std::vector<Picture>& pictures) {
    QByteArray out(kMagic, kMagicSize);
    put(out, std::int64_t(pictures.size()));
    std::int64_t offset = entryAt(std::int64_t(pictures.size()));
    for (const Picture& p : pictures) {
        const std::int64_t fields[kFields] = {
            p.logicalSize.width(), p.logicalSize.height(), p.image.width(), p.image.height(),
            p.image.format(),      p.image.bytesPerLine(), offset,
        };
        for (std::int64_t value : fields)
            put(out, value);
        offset += p.image.sizeInBytes();
    }
    for (const Picture& p : pictures)
        out.append(reinterpret_cast<const char*>(p.image.constBits()), p.image.sizeInBytes());
    return out;
}

QImage decode(QByteArray data, QSize logicalSize) {
    if (!data.startsWith(QByteArray(kMagic, kMagicSize)))
        return {};
    const auto number = [&](qsizetype at) -> std::int64_t {
        std::int64_t value = -1;
        if (at >= 0 && at + kNumber <= data.size())
            std::memcpy(&value, data.constData() + at, kNumber);
        return value;
    };
    const std::int64_t count = number(kMagicSize);
    if (count < 0 || count > (data.size() - kHeader) / kEntry)
        return {};
    for (std::int64_t i = 0; i < count; ++i) {
        const auto field = [&](Field f) { return number(entryAt(i) + f * kNumber); };
        if (field(LogicalWidth) != logicalSize.width() ||
            field(LogicalHeight) != logicalSize.height())
            continue;
        const std::int64_t width = field(Width), height = field(Height);
        const std::int64_t bytesPerLine = field(BytesPerLine), offset = field(Offset);
        const std::int64_t format = field(Format);
        constexpr std::int64_t kLargest = 1 << 15;
        if (width <= 0 || height <= 0 || width > kLargest || height > kLargest ||
            format <= QImage::Format_Invalid || format >= QImage::NImageFormats || offset < 0 ||
            bytesPerLine <= 0 || offset > data.size() ||
            bytesPerLine * height > data.size() - offset)
            return {};
        const int w = static_cast<int>(width), h = static_cast<int>(height);
        const auto f = static_cast<QImage::Format>(format);
        // A file of one picture (a scene) lends its buffer to the image, which
        // keeps it: the largest pictures are never held twice, not even for
        // the moment of a copy.
        if (count == 1) {
            uchar* pixels = reinterpret_cast<uchar*>(data.data()) + offset;
            if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0) {
                // Moved, the array keeps its buffer, and so the pixels' place.
                auto* kept = new QByteArray(std::move(data));
                const auto release = [](void* file) { delete static_cast<QByteArray*>(file); };
                QImage image(pixels, w, h, qsizetype(bytesPerLine), f, release, kept);
                if (image.isNull())
                    release(kept);
                return image;
            }
        }
        QImage image(w, h, f);
        if (image.isNull() || image.bytesPerLine() != bytesPerLine)
            return {};
        std::memcpy(image.bits(), data.constData() + offset, std::size_t(bytesPerLine * height));
        return image;
    }
    return {};
}

} // namespace mrkuz::ui::picturefile
