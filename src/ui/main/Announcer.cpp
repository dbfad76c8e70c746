#include "Announcer.h"

#include "ShownRemarks.h"
#include "Spoken.h"
#include "StatusPanel.h"

#include <QAccessible>

namespace mrkuz::ui {

Announcer::Announcer(StatusPanel* statusBar) : QWidget(statusBar) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A box of one pixel on the bar's edge, never painted.
    setGeometry(0, 0, 1, 1);
}

void Announcer::say(const QString& text) {
    text_ = text;
    // A notification is spoken each time it is shown, whether or not its
    // words have changed.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(text_);
}

ThingMarker::ThingMarker(const Control& control, QWidget* statusBar)
    : QWidget(statusBar), control_(control) {
    setObjectName(QString::fromLatin1(nameOf(control.obj).data(), nameOf(control.obj).size()) +
                  QStringLiteral("Name"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

SpokenStatus::SpokenStatus(StatusPanel* statusBar, const PictureStore& pictures,
                           const GameState& state)
    : pictures_(pictures), announcer_(new Announcer(statusBar)) {
    for (auto layers : {statusLayersBelowText(), statusLayersAboveText()})
        for (const Control& c : layers)
            markers_.push_back(new ThingMarker(c, statusBar));
    mark(state);
}

void SpokenStatus::mark(const GameState& state) {
    for (ThingMarker* marker : markers_) {
        const ControlView view = viewOf(marker->control(), state, pictures_);
        const auto picture = pictureHeldBy(marker->control().obj, state);
        const QString name = picture ? thingName(*picture) : QString();
        if (marker->accessibleName() != name)
            marker->setAccessibleName(name);
        if (view.drawn)
            marker->setGeometry(view.rect);
        marker->setVisible(view.drawn && !name.isEmpty());
    }
}

namespace {
bool inBathroom(const GameState& s) {
    return s.isShown(Obj::ImageWC) && !s.isShown(Obj::ImageDom);
}

// One utterance, so that the second part does not cut the first one short.
QString joined(const QString& first, const QString& then) {
    if (first.isEmpty())
        return then;
    const QChar last = first.back();
    const bool stops = last == u'.' || last == u'!' || last == u'?';
    return first + (stops ? QStringLiteral(" ") : QStringLiteral(". ")) + then;
}
} // namespace

void SpokenStatus::showChanges(const GameState& before, const GameState& now) {
    mark(now);
    QString said;
    if (now.remarks != before.remarks)
        said = shownRemark(now.statusText);
    if (now.heroTop != before.heroTop || inBathroom(now) != inBathroom(before))
        said = joined(said, placeSaid(now));
    if (!said.isEmpty())
        announcer_->say(said);
}

bool SpokenStatus::answer(int virtualKey, const GameState& state) {
    switch (virtualKey) {
    case 'T':
        announcer_->say(timeLeftSaid(state));
        return true;
    case 'E':
        announcer_->say(loadSaid(state));
        return true;
    case 'G':
        announcer_->say(placeSaid(state));
        return true;
    default:
        return false;
    }
}

} // namespace mrkuz::ui
