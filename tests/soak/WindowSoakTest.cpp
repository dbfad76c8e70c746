// Minutes of play in the real window on a virtual X server, faster than
// real time: the key events go through the window's own handlers, the clock
// and the walking timer are ticked directly, and the window paints after
// every few events. The sound is the real player (on SDL's silent output)
// with the real cue files. The process's memory is sampled every thirty
// simulated seconds, and the heap in use at the start of every game (each
// start has loaded the same cue, so these are comparable).
#include "ErrorBox.h"
#include "EventPlayer.h"
#include "Events.h"
#include "GameWindows.h"
#include "Memory.h"
#include "RecordingReporter.h"
#include "SdlCuePlayer.h"

#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace mrkuz;
using robust::Command;

namespace {

constexpr long kSimulatedSeconds = MRKUZ_WINDOW_SOAK_MINUTES * 60;
constexpr int kKeysPerSecond = 46; // as in three hours with half a million key events
constexpr int kEventsPerPaint = 5;

// The events of a replay script; the driver's own commands (width, fail,
// heal) are left out, as the sound here is the real one.
std::vector<Event> scriptEvents(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Event> events;
    for (const Command& c : robust::commandsOfScript(text.str()))
        if (const auto* e = std::get_if<Event>(&c))
            events.push_back(*e);
    return events;
}

struct Sample {
    long second;
    long residentKiB;
    std::size_t heap;
};

} // namespace

class WindowSoak : public QObject {
    Q_OBJECT
private slots:
    void minutesOfPlayInTheRealWindowLeaveItsMemoryFlat();
};

void WindowSoak::minutesOfPlayInTheRealWindowLeaveItsMemoryFlat() {
    const auto playthrough =
        scriptEvents(std::filesystem::path(MRKUZ_REPLAY_SCRIPTS) / "playthrough.txt");
    const auto bombEnding =
        scriptEvents(std::filesystem::path(MRKUZ_FUZZ_SCRIPTS) / "bomb-ending.txt");

    // The output stays open throughout: whether SDL's device happens to be
    // open (after a cue) or closed (after seconds of silence) when the heap
    // is sampled would move it by the device's buffers.
    SdlCuePlayer::Setup settings;
    settings.idleClose = std::chrono::hours(24);
    SdlCuePlayer sound(settings);
    test::RecordingReporter errors;
    ui::GameWindows windows(sound, errors, MRKUZ_SOUND_DIR "/");
    ui::TMainForm& form = windows.MainForm;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ui::EventPlayer driver(form);

    std::mt19937 random(20240612u);
    long ticks = 0, keys = 0, events = 0, bosses = 0, bombs = 0, doors = 0;
    std::vector<Sample> samples, starts;
    QString broken;

    auto play = [&](const Event& e) {
        const GameState before = form.session().game().state();
        driver.play(e);
        if (++events % kEventsPerPaint == 0)
            QCoreApplication::processEvents();
        const GameState& now = form.session().game().state();
        if (const auto rule = robust::brokenInvariant(now); rule && broken.isEmpty())
            broken = QString::fromStdString(describe(e) + ": " + *rule);
        bosses += !before.isShown(Obj::ImageBoss) && now.isShown(Obj::ImageBoss);
        bombs += !before.isShown(Obj::ImageDead) && now.isShown(Obj::ImageDead);
        doors += !before.isShown(Obj::ImageKoniec) && now.isShown(Obj::ImageKoniec);
        keys +=
            std::holds_alternative<event::KeyDown>(e) || std::holds_alternative<event::KeyUp>(e);
        if (std::holds_alternative<event::ClockTick>(e))
            if (++ticks % 60 == 0)
                samples.push_back({ticks, soak::statusKiB("VmRSS"), soak::heapInUse()});
    };
    // A player's own play for `seconds` simulated seconds: walks, often
    // holding the key, climbs, uses things and presses other keys.
    auto wander = [&](long seconds) {
        const auto& kKeys = key::kGameKeys; // walking first: the likeliest
        std::discrete_distribution<int> pick{35, 30, 8, 8, 10, 9};
        for (long s = 0; s < seconds; ++s) {
            for (int k = 0; k < kKeysPerSecond;) {
                const int choice = pick(random);
                const int code = choice < 5 ? kKeys[choice] : 48 + static_cast<int>(random() % 43);
                const int held = 1 + static_cast<int>(random() % 8);
                for (int i = 0; i < held; ++i, ++k) {
                    play(event::KeyDown{code});
                    if (k % 4 == 0)
                        play(event::WalkTick{});
                }
                play(event::KeyUp{code});
                ++k;
                if (random() % 50 == 0)
                    play(event::Use{});
            }
            play(event::ClockTick{});
        }
    };
    auto oneGame = [&](int kind) {
        play(event::Start{});
        QCoreApplication::processEvents();
        starts.push_back({ticks, soak::statusKiB("VmRSS"), soak::heapInUse()});
        switch (kind) {
        case 0:
            for (const Event& e : playthrough)
                play(e);
            wander(40);
            break;
        case 1:
            for (const Event& e : bombEnding)
                play(e);
            wander(40);
            break;
        default:
            wander(330); // until the boss comes, and once more
            break;
        }
    };

    // One game of each kind warms up: every picture shown, every cue loaded.
    for (int kind = 0; kind < 3; ++kind)
        oneGame(kind);
    for (int game = 0; ticks < kSimulatedSeconds; ++game)
        oneGame(game % 3);
    oneGame(0);
    const Sample warm = starts.at(3);
    const Sample last = starts.back();

    std::printf("window soak: %ld simulated seconds, %ld key events, %ld bosses, %ld bombs, "
                "%ld times out of the door, %lld error boxes, audio driver \"%s\"\n",
                ticks, keys, bosses, bombs, doors, static_cast<long long>(errors.messages.size()),
                sound.driver().c_str());
    for (const Sample& s : samples)
        std::printf("window soak: at %4ld s VmRSS %6ld KiB, heap in use %9zu bytes\n", s.second,
                    s.residentKiB, s.heap);
    for (const Sample& s : starts)
        std::printf("window soak: START at %4ld s VmRSS %6ld KiB, heap in use %9zu bytes\n",
                    s.second, s.residentKiB, s.heap);
    std::printf("window soak: START after the warm-up (%ld s) VmRSS %ld KiB, heap %zu bytes; the "
                "last START (%ld s) VmRSS %ld KiB, heap %zu bytes; peak VmRSS %ld KiB\n",
                warm.second, warm.residentKiB, warm.heap, last.second, last.residentKiB, last.heap,
                soak::statusKiB("VmHWM"));

    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
    QVERIFY(bosses > 0 && bombs > 0 && doors > 0);
    // At a START the same cue is loaded and the same pictures are up, so the
    // heap differs by a few KiB of X and painting buffers between starts. The
    // limit is 16 bytes per simulated second: one small block kept per second
    // of play, or per paint, passes it. A cache filled the first time
    // something is drawn or shown (glyphs of a remark first painted late in
    // the play, say) grows it in one step, between 10 and 90 KiB in runs
    // here, at a different moment in each, and never again after it: the
    // largest step from one START to the next is left out. A leak grows the
    // heap a little at every game, not in one step.
    const long heapGrowth = static_cast<long>(last.heap) - static_cast<long>(warm.heap);
    long largestStep = 0;
    for (std::size_t i = 4; i < starts.size(); ++i)
        largestStep = std::max(largestStep, static_cast<long>(starts[i].heap) -
                                                static_cast<long>(starts[i - 1].heap));
    QVERIFY2(heapGrowth - largestStep <= 16 * (last.second - warm.second),
             qPrintable(QStringLiteral("the heap grew by %1 bytes, %2 of them in one step")
                            .arg(heapGrowth)
                            .arg(largestStep)));
    // Resident pages of the allocator's arenas move by a few hundred KiB.
    if (soak::kResidentSizeIsMeaningful) {
        const long growth = last.residentKiB - warm.residentKiB;
        QVERIFY2(growth <= 2048,
                 qPrintable(QStringLiteral("the resident size grew by %1 KiB").arg(growth)));
    }
}

QTEST_MAIN(WindowSoak)
#include "WindowSoakTest.moc"
