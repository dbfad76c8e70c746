#pragma once

#include "Layout.h"

#include <QWidget>

namespace mrkuz::ui {

// An empty box over a picture of the status bar (an inventory slot or a
// status icon) that tells screen readers what the picture shows.
class ThingMarker : public QWidget {
    Q_OBJECT
public:
    ThingMarker(const Control& control, QWidget* statusBar);
    const Control& control() const { return control_; }

private:
    Control control_;
};

} // namespace mrkuz::ui
