#include "PictureFile.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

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

namespace {

// Where the picture of a logical size lies in a file, once checked against
// the file's own size.
struct Entry {
    int width = 0, height = 0;
    QImage::Format format = QImage::Format_Invalid;
    qsizetype bytesPerLine = 0, offset = 0;
};

enum class Found { None, One, Damaged };

Found find(QByteArrayView data, QSize logicalSize, Entry& entry, std::int64_t& count) {
    if (!data.startsWith(QByteArrayView(kMagic, kMagicSize)))
        return Found::None;
    const auto number = [&](qsizetype at) -> std::int64_t {
        std::int64_t value = -1;
        if (at >= 0 && at + kNumber <= data.size())
            std::memcpy(&value, data.data() + at, kNumber);
        return value;
    };
    count = number(kMagicSize);
    if (count < 0 || count > (data.size() - kHeader) / kEntry)
        return Found::None;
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
            return Found::Damaged;
        entry = {static_cast<int>(width), static_cast<int>(height),
                 static_cast<QImage::Format>(format), qsizetype(bytesPerLine), qsizetype(offset)};
        return Found::One;
    }
    return Found::None;
}

bool wordAligned(const void* pixels) {
    return reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0;
}

QImage copied(QByteArrayView data, const Entry& e) {
    QImage image(e.width, e.height, e.format);
    if (image.isNull() || image.bytesPerLine() != e.bytesPerLine)
        return {};
    std::memcpy(image.bits(), data.data() + e.offset, std::size_t(e.bytesPerLine * e.height));
    return image;
}

} // namespace

QImage decode(QByteArray data, QSize logicalSize) {
    Entry e;
    std::int64_t count = 0;
    if (find(data, logicalSize, e, count) != Found::One)
        return {};
    // A file of one picture (a scene) lends its buffer to the image, which
    // keeps it: the largest pictures are never held twice, not even for
    // the moment of a copy.
    if (count == 1) {
        uchar* pixels = reinterpret_cast<uchar*>(data.data()) + e.offset;
        if (wordAligned(pixels)) {
            // Moved, the array keeps its buffer, and so the pixels' place.
            auto* kept = new QByteArray(std::move(data));
            const auto release = [](void* file) { delete static_cast<QByteArray*>(file); };
            QImage image(pixels, e.width, e.height, e.bytesPerLine, e.format, release, kept);
            if (image.isNull())
                release(kept);
            return image;
        }
    }
    return copied(data, e);
}

QImage decodeInPlace(QByteArrayView file, QSize logicalSize, qreal devicePixelRatio) {
    Entry e;
    std::int64_t count = 0;
    if (find(file, logicalSize, e, count) != Found::One)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(file.data()) + e.offset;
    if (!wordAligned(pixels)) {
        QImage image = copied(file, e);
        image.setDevicePixelRatio(devicePixelRatio);
        return image;
    }
    // An image over read-only pixels is copied as soon as its ratio is set,
    // so the image is made over them as if they could be written, its ratio
    // set, and one copy of it kept here for good: every image handed out
    // then shares its pixels with that copy, and Qt copies them before
    // anything is written to them. One kept image a picture and ratio.
    static std::mutex lock;
    static std::map<std::pair<const uchar*, qreal>, QImage> kept;
    const std::lock_guard guard(lock);
    QImage& image = kept[{pixels, devicePixelRatio}];
    if (image.isNull()) {
        image = QImage(const_cast<uchar*>(pixels), e.width, e.height, e.bytesPerLine, e.format);
        image.setDevicePixelRatio(devicePixelRatio);
    }
    return image;
}

} // namespace mrkuz::ui::picturefile
