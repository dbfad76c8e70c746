#pragma once

#include "Game.h"
#include "Layout.h"

#include <QPixmap>
#include <QRegion>
#include <array>
#include <map>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

class QPainter;
class QWidget;

namespace mrkuz::ui {

// Every picture of the main window, rasterised once at the size it is shown
// at and the screen's pixel ratio, then only ever copied onto the screen. At
// the usual ratios (1 and 2) the build has rasterised them already
// (mrkuz-prerender, see prepared()) and they are only unpacked; at any other ratio, or where a
// picture is missing from that set, they are rasterised here.
class PictureStore {
public:
    explicit PictureStore(qreal devicePixelRatio);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Where the build writes down the own size of every picture.
    static QString prerenderedOwnSizes();

    // The picture's own size, as its drawing declares it.
    QSize ownSize(Obj picture) const { return ownSizes_[index(picture)]; }
    // The picture as it is drawn: in a format the screen takes as it is, so
    // that drawing it never converts its pixels. A picture the build kept at
    // 16 bits a pixel (the large scenes other than the house) is widened to
    // 32 the first time it is drawn on a screen of more than 16.
    const QPixmap& pixmap(Obj picture, QSize size);
    // Unpacks the picture ahead of its first paint, in the format the build
    // chose for it, unless the build's pictures are read in place (readInPlace()): then it is
    // left where it lies until it is drawn, so that none of its pages are
    // brought in for nothing.
    void prepare(Obj picture, QSize size);
    // Whether prepare() and unpackAhead() do anything at the present ratio:
    // not while the pictures are read in place.
    bool preparesAhead() const { return !inPlace_; }
    // Whether the picture at that size, once unpacked, lets nothing of what
    // lies behind it through; false while it is not unpacked yet.
    bool knownOpaque(Obj picture, QSize size) const;
    // The part of the picture at that size that shows anything (the pixels
    // that are not wholly transparent, in whole pixels of its own size round
    // them, with a pixel to spare); the whole picture while it is not
    // unpacked. Only that part changes where the picture comes or goes.
    QRect drawnPart(Obj picture, QSize size) const;

    // Starts unpacking these pictures on a thread of its own, so that the
    // work is done while the window is still being built (the font database,
    // the menus) instead of in its first frame; pixmap() takes them from there.
    // Pictures read in place are not unpacked, and no thread is started.
    void unpackAhead(std::vector<std::pair<Obj, QSize>> pictures);

    // The ratio of screen pixels to the logical pixels the pictures are shown
    // at: the screen's own ratio times the view's scale. A new ratio drops the
    // pictures made for the old one; they are rasterised anew as they are
    // shown, never scaled up from a smaller copy.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return dpr_; }

private:
    using Key = std::tuple<Obj, int, int>;
    QPixmap& unpackedPixmap(Obj picture, QSize size);
    // Waits for the pictures unpacked ahead and puts them with the others.
    void takeUnpacked();

    qreal dpr_;
    bool inPlace_;
    bool screenOf16Bits_ = false;
    std::array<QSize, kObjectCount> ownSizes_{};
    std::map<Key, QPixmap> cache_;
    mutable std::map<Key, QRect> drawnParts_; // of the pictures in cache_, once asked
    std::thread unpacker_;
    std::vector<std::pair<Key, QImage>> unpacked_; // the unpacker's own until joined
};

// Every picture the main window can show, each at the size it is shown at:
// the scene's layers, the hero's frames in the hero's box, the status bar's
// icons and the items at the sizes of the slots that hold their copies.
std::vector<std::pair<Obj, QSize>> picturesOfTheWindow(const PictureStore& pictures);

// The pictures a window showing `state` draws, each at the size it draws it:
// those of its first frame.
std::vector<std::pair<Obj, QSize>> picturesShownIn(const GameState& state,
                                                   const PictureStore& pictures);

// The large pictures of the two endings (the end screen, the boss), seen
// at most once a game: not prepared with the others after the first frame,
// but once the state makes them likely next (likelyNext), or at the latest
// when they are first painted, in the same frame.
bool preparedWhenLikely(Obj picture);
bool likelyNext(Obj picture, const GameState& state);

// What a control draws in a given state: nothing while it is hidden or holds
// no picture, otherwise `picture` stretched into `rect`.
struct ControlView {
    bool drawn = false;
    QRect rect;
    std::optional<Obj> picture;

    bool operator==(const ControlView&) const = default;
};

ControlView viewOf(const Control& control, const GameState& state, const PictureStore& pictures);

// Whether what a control draws can differ between two states: its view
// depends on its visible flag, the copy it holds and, for the hero, his
// place, and on nothing else.
bool viewMayDiffer(const Control& control, const GameState& a, const GameState& b);

// What every control of some layers draws in the state last shown, kept so
// that a new state costs one view for each control it may have changed, and
// none for the others.
class ShownViews {
public:
    ShownViews(std::span<const Control> layers, const GameState& shown,
               const PictureStore& pictures);

    // Marks for repainting, on `widget`, the old and the new place of every
    // control that looks different in `now` than in `before`, the state last
    // shown (of each place the part its picture draws), and keeps the views
    // of `now`. A widget that draws its controls at `scale` is marked where
    // they lie at it.
    void markChanges(QWidget& widget, const GameState& before, const GameState& now,
                     const PictureStore& pictures, qreal scale = 1.0);

private:
    std::span<const Control> layers_;
    std::vector<ControlView> views_;
};

// Draws the part inside `dirty` of `picture`, made at the painter's scale,
// with its corner at `at`. Where the painter draws through a scale, its
// widget's paint event's region `painted` (in the widget's coordinates) keeps
// each rectangle drawn within one of that region's own: a rectangle across
// two of them would be clipped to both, which Qt does a span at a time on
// its pool of threads.
void drawPicture(QPainter& painter, QPoint at, const QPixmap& picture, const QRegion& dirty,
                 const QRegion& painted = {});

// Draws the controls of `layers`, bottom first, that reach into `dirty`.
void paintControls(QPainter& painter, std::span<const Control> layers, const GameState& state,
                   PictureStore& pictures, const QRegion& dirty, const QRegion& painted = {});

// What a control shows: its visible flag, its box and the picture it holds.
struct ShownControl {
    bool visible = false;
    QRect box;
    std::optional<Obj> picture;
};

// The control `obj` of `layers` as `state` shows it; nothing when it is not
// one of them.
std::optional<ShownControl> shownControl(Obj obj, std::span<const Control> layers,
                                         const GameState& state, const PictureStore& pictures);

// The picture a control holds: a copy it was given, or its own.
std::optional<Obj> pictureHeldBy(Obj control, const GameState& state);

} // namespace mrkuz::ui
