#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

namespace mrkuz::ui {

// The player's say over the sound: on or off, and how loud. It only holds
// the choice and shows it in its menu items; whoever plays the cues follows
// soundChanged(). Cues are asked for and opened whatever it says, so a
// missing file is reported just the same with the sound off.
class SoundControl : public QObject {
    Q_OBJECT
public:
    // The loudness the menu offers, in per cent of the recorded sound.
    static constexpr int kSteps[] = {25, 50, 75, 100};

    explicit SoundControl(QObject* parent = nullptr);

    // Adds "Dźwięk" (on or off, the M key) and the submenu "Głośność" to
    // `menu`; they follow the state from then on.
    void addMenuItems(QMenu* menu);

    void setMuted(bool muted);
    bool muted() const { return muted_; }
    // 0 to 100, clamped; the menu marks the step it equals, if any.
    void setVolumePercent(int percent);
    int volumePercent() const { return volume_; }
    // What the output should play at: 0 while muted, else the volume.
    int outputPercent() const { return muted_ ? 0 : volume_; }

signals:
    void soundChanged();
    // The player chose from the menu; `what` says what it did ("Dźwięk wyłączony").
    void chosen(const QString& what);

private:
    void showState();

    bool muted_ = false;
    int volume_ = 100;
    QAction* onOff_ = nullptr;
    QActionGroup* steps_ = nullptr;
};

} // namespace mrkuz::ui
