/*
 * Turns the difference between two game states into one spoken sentence or several, and names the
 * status bar's pictures for screen readers. The caller tells through expect() what caused a
 * change, then passes both states to showChanges(), which renames the affected markers, gathers
 * what is to be said and hands it to the announcer in one call. What was said last, whether a wall
 * was met and whether the game has ended are kept between calls to hold back repeats. answer()
 * speaks on demand and leaves that memory alone.
 */
#include "SpokenStatus.h"

#include "Announcer.h"
#include "Guidance.h"
#include "ShownRemarks.h"
#include "Spoken.h"
#include "StatusPanel.h"
#include "ThingMarker.h"

#include <utility>

namespace mrkuz::ui {

SpokenStatus::SpokenStatus(StatusPanel* statusBar, const PictureStore& pictures,
                           const GameState& state)
    : pictures_(pictures), announcer_(new Announcer(statusBar)) {
    for (auto layers : {statusLayersBelowText(), statusLayersAboveText()})
        for (const Control& c : layers)
            markers_.push_back(new ThingMarker(c, statusBar));
    mark(state);
}

void SpokenStatus::mark(const GameState& state) {
    for (ThingMarker* marker : markers_)
        mark(*marker, state);
}

void SpokenStatus::mark(ThingMarker& marker, const GameState& state) {
    const ControlView view = viewOf(marker.control(), state, pictures_);
    const auto picture = pictureHeldBy(marker.control().obj, state);
    const QString name = picture ? thingName(*picture) : QString();
    // Setting a name tells accessibility clients of a change, so an unchanged one is left alone.
    if (marker.accessibleName() != name)
        marker.setAccessibleName(name);
    if (view.drawn)
        marker.setGeometry(view.rect);
    // A picture that is drawn but has no name gets no marker either, so a reader finds no nameless
    // box.
    marker.setVisible(view.drawn && !name.isEmpty());
}

namespace {
bool inBathroom(const GameState& s) {
    return s.isShown(Obj::ImageWC) && !s.isShown(Obj::ImageDom);
}

// One utterance, so that the second part does not cut the first one short.
QString joined(const QString& first, const QString& then) {
    if (first.isEmpty() || then.isEmpty())
        return first.isEmpty() ? then : first;
    // "A" and "B" give "A. B", while "A!" and "B" give "A! B". back() needs the check above, as it
    // must not be called on an empty string.
    const QChar last = first.back();
    const bool stops = last == u'.' || last == u'!' || last == u'?';
    return first + (stops ? QStringLiteral(" ") : QStringLiteral(". ")) + then;
}
} // namespace

QString SpokenStatus::remarkSaid(const GameState& before, const GameState& now) {
    if (now.remarks == before.remarks) {
        // A step that made no remark: the next one is news again.
        if (cause_ == Cause::Step)
            lastRemark_.clear();
        return {};
    }
    const QString text = shownRemark(now.statusText);
    // After START or any other cause, the same words are said again.
    const bool again = text == lastRemark_ && (cause_ == Cause::Step || cause_ == Cause::Clock);
    // Once the game is won or lost to the bomb it is over: the boss who
    // comes later is not news.
    const bool afterTheEnd = ended_ && now.isShown(Obj::ImageBoss);
    if (again || afterTheEnd)
        return {};
    lastRemark_ = text;
    return text;
}

QString SpokenStatus::wallSaid(const GameState& before, const GameState& now) {
    const bool walking = cause_ == Cause::Step && (key_ == key::kLeft || key_ == key::kRight);
    if (!walking)
        return {};
    const bool stopped = now.heroX == before.heroX && now.heroTop == before.heroTop &&
                         now.isShown(Obj::ImageDom) && before.isShown(Obj::ImageDom) &&
                         !gameOver(now);
    if (!stopped) {
        bumped_ = false;
        return {};
    }
    // Three steps against a wall speak once: the first sets the flag, and the next two find it
    // set. A left or right step that moves him clears it.
    return std::exchange(bumped_, true) ? QString() : ui::wallSaid();
}

void SpokenStatus::showChanges(const GameState& before, const GameState& now) {
    // Only the pictures that may show something else are named anew.
    for (ThingMarker* marker : markers_)
        if (viewMayDiffer(marker->control(), before, now))
            mark(*marker, now);
    // Must come before remarkSaid(), which reads the flag: a new game's remarks are not to be
    // judged by the last one's end.
    if (!gameOver(now))
        ended_ = false;
    QString said = remarkSaid(before, now);
    if (!ended_)
        said = joined(said, endingSaid(before, now));
    // Set only after endingSaid() has had its turn, so the ending itself is heard and later ones
    // are not.
    if ((now.isShown(Obj::ImageKoniec) && !before.isShown(Obj::ImageKoniec)) ||
        (now.isShown(Obj::ImageDead) && !before.isShown(Obj::ImageDead)))
        ended_ = true;
    if (now.heroTop != before.heroTop || inBathroom(now) != inBathroom(before))
        said = joined(said, placeSaid(now));
    if (cause_ == Cause::Step)
        said = joined(said, arrivalSaid(before, now));
    said = joined(said, revealedSaid(before, now));
    said = joined(said, wallSaid(before, now));
    said = joined(said, countdownSaid(before, now, timeLimit_));
    // Tested before the text from sayAfterNext() is added, which would otherwise silence this
    // answer.
    if (said.isEmpty() && cause_ == Cause::Step)
        said = idleKeySaid(before, now, key_);
    said = joined(said, std::exchange(after_, QString()));
    // The cause holds for one call, so expect() is needed before each change that has one.
    cause_ = Cause::Other;
    key_ = 0;
    if (!said.isEmpty())
        announcer_->say(said);
}

bool SpokenStatus::answer(int virtualKey, const GameState& state) {
    switch (virtualKey) {
    case 'T':
        announcer_->say(gameOver(state) ? endingNowSaid(state) : timeLeftSaid(state, timeLimit_));
        return true;
    case 'E':
        announcer_->say(loadSaid(state));
        return true;
    case 'G':
        announcer_->say(gameOver(state) ? endingNowSaid(state) : placeSaid(state));
        return true;
    case 'C':
        announcer_->say(goalSaid(state));
        return true;
    default:
        return false;
    }
}

} // namespace mrkuz::ui
