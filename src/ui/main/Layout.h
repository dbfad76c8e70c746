#pragma once

#include "SceneObjects.h"

#include <QRect>
#include <QString>
#include <optional>
#include <span>

namespace mrkuz::ui {

inline constexpr QSize kSceneSize{745, 486};
inline constexpr QSize kStatusBarSize{745, 40};
inline constexpr QSize kClientSize{745, 526};
inline constexpr QPoint kWindowPlace{29, 4};
// The hero's box: every walking frame is pressed into it.
inline constexpr QSize kHeroBox{49, 81};

// How a picture control shows its picture.
enum class PictureDisplay {
    Stretched, // the picture is scaled into the control's box
    AutoSized, // the control takes the picture's own size, keeping its top-left corner
};

// A picture control of the main window: where it lies, how it shows its
// picture, and whether a right click on it opens the context menu.
struct Control {
    Obj obj;
    QRect box;
    PictureDisplay display;
    bool carriesMenu = false;
};

// The scene's picture controls from the bottom layer to the top one.
std::span<const Control> sceneLayers();

// The status bar's picture controls (positions inside the bar), drawn beneath
// the status text, and those drawn over it.
std::span<const Control> statusLayersBelowText();
std::span<const Control> statusLayersAboveText();

// Places inside the status bar.
inline constexpr QRect kBevel1{8, 8, 49, 25};
inline constexpr QPoint kLabel1Place{17, 16};
inline constexpr QPoint kLabelTekstPlace{64, 22};
inline constexpr int kLabelTekstHeight = 13;
inline constexpr QRect kProgressBar1{64, 8, 289, 8};

// The control's own picture (a resource of the program), if it has one.
std::optional<QString> ownPicture(Obj obj);

} // namespace mrkuz::ui
