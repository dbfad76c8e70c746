#pragma once

#include "DrawnAtScale.h"
#include "Pictures.h"

#include <QWidget>
#include <optional>

namespace mrkuz::ui {

// The playing area: the scene's picture controls drawn in their layers.
class SceneView : public QWidget, public DrawnAtScale {
    Q_OBJECT
public:
    SceneView(const GameState& state, PictureStore& pictures, QWidget* parent);

    // Marks for drawing every control that looks different in `now` than it
    // did in `before`, the state last shown; nothing else is redrawn.
    void showChanges(const GameState& before, const GameState& now);

    // The topmost shown control whose box holds `point` (of the scene at the
    // game's size), transparent parts included; none where only the window's
    // face shows.
    std::optional<Control> controlAt(QPoint point) const;

    // What one of the scene's controls shows; nothing for another control.
    std::optional<ShownControl> shownControl(Obj obj) const;

    const GameState& state() const { return state_; }

signals:
    // A right click asks for the context menu at `at`, a point of the
    // scene at the game's size.
    void contextMenuWanted(QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool groundCovers(const GameState& state) const;

    const GameState& state_;
    PictureStore& pictures_;
    ShownViews shown_;
    bool painted_ = false;
};

} // namespace mrkuz::ui
