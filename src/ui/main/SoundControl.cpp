/*
 * Holds the mute flag and the volume and mirrors them in menu items. A menu choice and a direct
 * call take the same path through the setters, which store the value, refresh the check marks and
 * emit soundChanged() only on a real change. Until addMenuItems() has run there are no items, and
 * the setters work without them.
 */
#include "SoundControl.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <algorithm>

namespace mrkuz::ui {

SoundControl::SoundControl(QObject* parent) : QObject(parent) {}

void SoundControl::addMenuItems(QMenu* menu) {
    // The captions are the main window's (its kCaptions).
    onOff_ = menu->addAction(QString());
    onOff_->setObjectName(QStringLiteral("Dzwiek1"));
    onOff_->setCheckable(true);
    onOff_->setShortcut(Qt::Key_M);
    // triggered() comes from the player's choice, not from setChecked(), so showState() can set
    // the marks without running this handler again.
    connect(onOff_, &QAction::triggered, this, [this](bool on) {
        setMuted(!on);
        emit chosen(on ? tr("Dźwięk włączony") : tr("Dźwięk wyłączony"));
    });

    QMenu* loudness = menu->addMenu(QString());
    loudness->setObjectName(QStringLiteral("Glosnosc1"));
    // Radio items; a volume set between the steps marks none of them.
    steps_ = new QActionGroup(loudness);
    for (int percent : kSteps) {
        QAction* step = loudness->addAction(QStringLiteral("%1 %").arg(percent));
        step->setObjectName(QStringLiteral("Glosnosc%1").arg(percent));
        step->setCheckable(true);
        step->setData(percent);
        steps_->addAction(step);
        connect(step, &QAction::triggered, this, [this, percent] {
            setVolumePercent(percent);
            emit chosen(tr("Głośność %1 %").arg(percent));
        });
    }
    showState();
}

void SoundControl::setMuted(bool muted) {
    const bool changed = muted != muted_;
    muted_ = muted;
    showState();
    if (changed)
        emit soundChanged();
}

void SoundControl::setVolumePercent(int percent) {
    // Clamped before the comparison: 130 at a volume of 100 becomes 100 and emits nothing.
    percent = std::clamp(percent, 0, 100);
    const bool changed = percent != volume_;
    volume_ = percent;
    showState();
    if (changed)
        emit soundChanged();
}

void SoundControl::showState() {
    if (onOff_ != nullptr)
        onOff_->setChecked(!muted_);
    if (steps_ != nullptr)
        for (QAction* step : steps_->actions())
            step->setChecked(step->data().toInt() == volume_);
}

} // namespace mrkuz::ui
