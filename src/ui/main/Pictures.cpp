#include "Pictures.h"

#include "DrawnAtScale.h"
#include "Picture.h"
#include "ProgramPages.h"
#include "Threads.h"

#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace mrkuz::ui {

namespace {

// The slots hold copies of these pictures, each at the slot's own size.
constexpr std::pair<Obj, Obj> kSlotItems[] = {
    {Obj::ImageTemp, Obj::ImageDisk},     {Obj::ImageTemp2, Obj::ImageList},
    {Obj::ImageTemp3, Obj::ImageLamp},    {Obj::ImageTemp4, Obj::ImageClock},
    {Obj::ImageTemp5, Obj::ImageCzajnik}, {Obj::ImageTemp6, Obj::ImageParasol},
    {Obj::ImageTemp7, Obj::ImageTeczka},  {Obj::ImageTemp8, Obj::ImageKey},
};

} // namespace

QString PictureStore::prerenderedOwnSizes() {
    return QStringLiteral(":/pictures/own-sizes.txt");
}

namespace {

// The build keeps all its pictures alike; the house, which every game
// shows first, speaks for them (asking of each would read a page of each).
bool picturesReadInPlace(qreal ratio) {
    return readInPlace(*ownPicture(Obj::ImageDom), ratio);
}

} // namespace

PictureStore::PictureStore(qreal devicePixelRatio)
    : dpr_(devicePixelRatio), inPlace_(picturesReadInPlace(devicePixelRatio)) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        screenOf16Bits_ = screen->depth() == 16;
    // The build wrote down every picture's own size ("ImageDom 745 486" a
    // line); without that list each drawing is asked.
    const QResource list(prerenderedOwnSizes());
    bool listed = false;
    if (list.isValid()) {
        const QByteArray text = list.uncompressedData();
        for (const QByteArray& line : text.split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 3)
                continue;
            if (const auto obj = objectNamed(std::string_view(parts[0].data(), parts[0].size()))) {
                ownSizes_[index(*obj)] = QSize(parts[1].toInt(), parts[2].toInt());
                listed = true;
            }
        }
    }
    if (!listed)
        for (const SceneObject& o : kSceneObjects)
            if (const auto resource = ownPicture(o.obj))
                ownSizes_[index(o.obj)] = mrkuz::ui::ownSize(*resource);
}

PictureStore::~PictureStore() {
    if (unpacker_.joinable())
        unpacker_.join();
}

namespace {

// A picture without a pixel that lets anything through is kept in the
// screen's own format, 32 bits a pixel without alpha (the same bytes), so
// that drawing it is a copy of its pixels, not a blend of every one.
QImage asScreenFormat(QImage image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) == 255; }))
            return image;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// A picture that cannot be read (a build without it) shows nothing rather
// than stopping the game; the art tests keep every one there.
QImage unpacked(Obj picture, QSize size, qreal ratio) {
    try {
        return asScreenFormat(preparedImage(*ownPicture(picture), size, ratio));
    } catch (const std::runtime_error&) {
        return {};
    }
}

// The picture at 32 bits a pixel, converted in strips small enough that Qt
// converts each on this thread rather than on its pool of threads.
QImage widened(const QImage& image) {
    QImage wide(image.size(), QImage::Format_RGB32);
    if (wide.isNull())
        return image;
    wide.setDevicePixelRatio(image.devicePixelRatio());
    constexpr int kStripPixels = 60'000;
    const int rows = std::max(1, kStripPixels / std::max(1, image.width()));
    const auto lineBytes = std::size_t(image.width()) * 4;
    for (int y = 0; y < image.height(); y += rows) {
        const int height = std::min(rows, image.height() - y);
        const QImage strip(image.constScanLine(y), image.width(), height, image.bytesPerLine(),
                           image.format());
        const QImage converted = strip.convertToFormat(QImage::Format_RGB32);
        for (int line = 0; line < height; ++line)
            std::memcpy(wide.scanLine(y + line), converted.constScanLine(line), lineBytes);
    }
    return wide;
}

} // namespace

const QPixmap& PictureStore::pixmap(Obj picture, QSize size) {
    QPixmap& pixmap = unpackedPixmap(picture, size);
    if (!screenOf16Bits_ && !pixmap.isNull()) {
        const QImage image = pixmap.toImage(); // shares the pixels
        if (image.format() == QImage::Format_RGB16) {
            pixmap = QPixmap::fromImage(widened(image), Qt::NoFormatConversion);
            // The 16 bits are not read again: pages of the program's own
            // go back to it.
            programPages::giveBack(image.constBits(), std::size_t(image.sizeInBytes()));
        }
    }
    return pixmap;
}

void PictureStore::prepare(Obj picture, QSize size) {
    if (!inPlace_)
        unpackedPixmap(picture, size);
}

QPixmap& PictureStore::unpackedPixmap(Obj picture, QSize size) {
    takeUnpacked();
    const Key key{picture, size.width(), size.height()};
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        QPixmap pixmap = QPixmap::fromImage(unpacked(picture, size, dpr_), Qt::NoFormatConversion);
        it = cache_.emplace(key, std::move(pixmap)).first;
    }
    return it->second;
}

bool PictureStore::knownOpaque(Obj picture, QSize size) const {
    const auto it = cache_.find(Key{picture, size.width(), size.height()});
    return it != cache_.end() && !it->second.isNull() && !it->second.hasAlphaChannel();
}

QRect PictureStore::drawnPart(Obj picture, QSize size) const {
    const QRect whole(QPoint(0, 0), size);
    const Key key{picture, size.width(), size.height()};
    const auto it = cache_.find(key);
    if (it == cache_.end() || it->second.isNull())
        return whole;
    if (const auto known = drawnParts_.find(key); known != drawnParts_.end())
        return known->second;
    const QImage image = it->second.toImage(); // shares the pixels
    QRect part = whole;
    if (image.hasAlphaChannel() && image.format() == QImage::Format_ARGB32_Premultiplied) {
        QRect shown; // in the picture's own pixels
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            int left = 0, right = image.width();
            while (left < right && qAlpha(line[left]) == 0)
                ++left;
            while (right > left && qAlpha(line[right - 1]) == 0)
                --right;
            if (left < right)
                shown |= QRect(left, y, right - left, 1);
        }
        const qreal ratio = image.devicePixelRatio();
        part = shown.isEmpty() ? QRect()
                               : QRectF(shown.x() / ratio, shown.y() / ratio, shown.width() / ratio,
                                        shown.height() / ratio)
                                         .toAlignedRect()
                                         .adjusted(-1, -1, 1, 1) &
                                     whole;
    }
    drawnParts_.emplace(key, part);
    return part;
}

void PictureStore::unpackAhead(std::vector<std::pair<Obj, QSize>> pictures) {
    takeUnpacked();
    if (!preparesAhead())
        return;
    // Without a thread to be had (a process at its limits), they are
    // unpacked when asked for, as any other.
    unpacker_ = startThread("pictures", [this, pictures = std::move(pictures), ratio = dpr_] {
        for (const auto& [picture, size] : pictures)
            unpacked_.emplace_back(Key{picture, size.width(), size.height()},
                                   unpacked(picture, size, ratio));
    });
}

void PictureStore::takeUnpacked() {
    if (!unpacker_.joinable())
        return;
    unpacker_.join();
    for (auto& [key, image] : unpacked_)
        cache_.try_emplace(key, QPixmap::fromImage(std::move(image), Qt::NoFormatConversion));
    unpacked_.clear();
}

void PictureStore::setDevicePixelRatio(qreal ratio) {
    if (ratio <= 0 || qFuzzyCompare(ratio, dpr_))
        return;
    takeUnpacked();
    dpr_ = ratio;
    inPlace_ = picturesReadInPlace(ratio);
    cache_.clear();
    drawnParts_.clear();
    // Nor are the pages they were read from kept.
    programPages::giveBackAll();
}

std::vector<std::pair<Obj, QSize>> picturesOfTheWindow(const PictureStore& pictures) {
    std::vector<std::pair<Obj, QSize>> list;
    const auto sizeFor = [&](const Control& c, Obj picture) {
        const QSize own = pictures.ownSize(picture);
        return c.display == PictureDisplay::AutoSized && own.isValid() ? own : c.box.size();
    };
    for (const Control& c : sceneLayers()) {
        if (isWalkingFrame(c.obj))
            list.emplace_back(c.obj, kHeroBox);
        else if (ownPicture(c.obj))
            list.emplace_back(c.obj, sizeFor(c, c.obj));
    }
    for (auto layers : {statusLayersBelowText(), statusLayersAboveText()})
        for (const Control& c : layers) {
            Obj picture = c.obj;
            for (const auto& [slot, item] : kSlotItems)
                if (slot == c.obj)
                    picture = item;
            list.emplace_back(picture, sizeFor(c, picture));
        }
    return list;
}

std::vector<std::pair<Obj, QSize>> picturesShownIn(const GameState& state,
                                                   const PictureStore& pictures) {
    std::vector<std::pair<Obj, QSize>> list;
    for (auto layers : {sceneLayers(), statusLayersBelowText(), statusLayersAboveText()})
        for (const Control& c : layers)
            if (const ControlView view = viewOf(c, state, pictures); view.drawn)
                list.emplace_back(*view.picture, view.rect.size());
    return list;
}

bool preparedWhenLikely(Obj picture) {
    return picture == Obj::ImageKoniec || picture == Obj::ImageBoss;
}

bool likelyNext(Obj picture, const GameState& state) {
    // The end screen follows the key (stage 12 on); the boss the last
    // seconds of the time bar.
    constexpr int kLastSeconds = 20;
    switch (picture) {
    case Obj::ImageKoniec:
        return state.QuestStage >= 12;
    case Obj::ImageBoss:
        return state.timeLeft <= kLastSeconds;
    default:
        return true;
    }
}

std::optional<Obj> pictureHeldBy(Obj control, const GameState& state) {
    if (const auto& copy = state.pictureOf[index(control)])
        return copy;
    if (ownPicture(control))
        return control;
    return std::nullopt;
}

ControlView viewOf(const Control& control, const GameState& state, const PictureStore& pictures) {
    ControlView view;
    view.picture = pictureHeldBy(control.obj, state);
    view.drawn = state.isShown(control.obj) && view.picture.has_value();
    view.rect = control.box;
    if (control.obj == Obj::ImageKuz)
        view.rect.moveTopLeft({state.heroX, state.heroTop});
    if (control.display == PictureDisplay::AutoSized && view.picture) {
        const QSize own = pictures.ownSize(*view.picture);
        if (own.width() > 0 && own.height() > 0)
            view.rect.setSize(own);
    }
    return view;
}

bool viewMayDiffer(const Control& control, const GameState& a, const GameState& b) {
    const std::size_t i = index(control.obj);
    if (a.shown[i] != b.shown[i] || a.pictureOf[i] != b.pictureOf[i])
        return true;
    return control.obj == Obj::ImageKuz && (a.heroX != b.heroX || a.heroTop != b.heroTop);
}

std::optional<ShownControl> shownControl(Obj obj, std::span<const Control> layers,
                                         const GameState& state, const PictureStore& pictures) {
    for (const Control& c : layers) {
        if (c.obj != obj)
            continue;
        const ControlView view = viewOf(c, state, pictures);
        return ShownControl{state.isShown(obj), view.rect, view.picture};
    }
    return std::nullopt;
}

ShownViews::ShownViews(std::span<const Control> layers, const GameState& shown,
                       const PictureStore& pictures)
    : layers_(layers) {
    views_.reserve(layers.size());
    for (const Control& c : layers)
        views_.push_back(viewOf(c, shown, pictures));
}

void ShownViews::markChanges(QWidget& widget, const GameState& before, const GameState& now,
                             const PictureStore& pictures, qreal scale) {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (!viewMayDiffer(layers_[i], before, now))
            continue;
        ControlView is = viewOf(layers_[i], now, pictures);
        ControlView& was = views_[i];
        if (was == is)
            continue;
        const auto drawnPart = [&](const ControlView& view) {
            return DrawnAtScale::shownRect(
                pictures.drawnPart(*view.picture, view.rect.size()).translated(view.rect.topLeft()),
                scale);
        };
        if (was.drawn)
            widget.update(drawnPart(was));
        if (is.drawn)
            widget.update(drawnPart(is));
        was = is;
    }
}

namespace {

// The parts of a picture drawn in bands: those of this many bytes of its
// pixels or more, a band being about this many bytes of its lines.
constexpr qsizetype kLargePart = 256 * 1024;
constexpr qsizetype kBandBytes = 128 * 1024;

} // namespace

void drawPicture(QPainter& painter, QPoint at, const QPixmap& picture, const QRegion& dirty,
                 const QRegion& painted) {
    // A picture made for the screen's pixels lands on them one to one: its
    // pixels are copied (or blended over) from the screen pixel nearest its
    // corner, with the painter's scale taken off, one rectangle of the part
    // to be drawn at a time, unsmoothed. Drawn through the scale, smoothed,
    // or through a clip of several rectangles, every pixel would go through
    // Qt's general path, sampled anew and handed to Qt's pool of threads,
    // though nothing about it changes.
    const qreal ratio = picture.devicePixelRatio();
    const QTransform device = painter.deviceTransform();
    const bool plainScale = device.type() <= QTransform::TxScale &&
                            qFuzzyCompare(device.m11(), ratio) &&
                            qFuzzyCompare(device.m22(), ratio);
    const QImage pixels = picture.toImage(); // shares the pixmap's pixels
    const int bytesPerPixel = pixels.depth() / 8;
    if (!plainScale || bytesPerPixel < 1) {
        painter.drawPixmap(at, picture);
        return;
    }
    // The painter's own transform times what lies below it (the view's
    // device, the screen's ratio) makes the device transform; only the
    // painter's own is replaced, so that the two together only move.
    const QTransform below = painter.worldTransform().inverted() * device;
    const QPoint corner = device.map(QPointF(at)).toPoint();
    const QRect whole(corner, pixels.size());
    painter.save();
    painter.setWorldTransform(below.inverted());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qsizetype lineBytes = pixels.bytesPerLine();
    // The screen pixels of the parts, each once: at a scale that is not
    // whole, two neighbouring parts share the pixels of their common edge,
    // and a picture blended over them twice would darken its edge there.
    QRegion parts;
    for (const QRect& logical : dirty& QRect(at, picture.deviceIndependentSize().toSize()))
        parts += device.mapRect(QRectF(logical)).toAlignedRect() & whole;
    if (!painted.isEmpty())
        parts &= below.map(painted);
    for (const QRect& part : parts) {
        const QPoint from = part.topLeft() - corner;
        // A large part (a whole scene) is drawn a band of lines at a time,
        // and the pages of each band given back once it is drawn, should
        // they be the program's own read-only data (ProgramPages.h): the
        // scene is then never resident whole beside the backing store that
        // holds it drawn. A small part (a step's) keeps its pages, being
        // drawn again at the next step.
        const bool large = qsizetype(part.width()) * part.height() * bytesPerPixel >= kLargePart;
        const int bandLines =
            large ? int(std::max<qsizetype>(1, kBandBytes / lineBytes)) : part.height();
        for (int line = 0; line < part.height(); line += bandLines) {
            const int lines = std::min(bandLines, part.height() - line);
            const uchar* first = pixels.constScanLine(from.y() + line);
            const QImage piece(first + from.x() * bytesPerPixel, part.width(), lines, lineBytes,
                               pixels.format());
            const QRect band(part.x(), part.y() + line, part.width(), lines);
            painter.save();
            painter.setClipRect(band, Qt::IntersectClip);
            painter.drawImage(band.topLeft(), piece);
            painter.restore();
            // From the band before's first line on: reading a band maps
            // some of the pages round it too (the system's fault-around, a
            // few pages, less than a band), those of the band before it
            // included.
            if (large) {
                const int since = std::max(0, line - bandLines);
                programPages::giveBack(pixels.constScanLine(from.y() + since),
                                       std::size_t((line + lines - since) * lineBytes));
            }
        }
    }
    painter.restore();
}

void paintControls(QPainter& painter, std::span<const Control> layers, const GameState& state,
                   PictureStore& pictures, const QRegion& dirty, const QRegion& painted) {
    for (const Control& c : layers) {
        const ControlView view = viewOf(c, state, pictures);
        if (view.drawn && dirty.intersects(view.rect))
            drawPicture(painter, view.rect.topLeft(),
                        pictures.pixmap(*view.picture, view.rect.size()), dirty, painted);
    }
}

} // namespace mrkuz::ui
