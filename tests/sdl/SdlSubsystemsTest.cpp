// SDL's subsystems are started and stopped through one place, counted, one
// caller at a time; on an SDL of the test's own, which counts as SDL does
// (in plain variables) and tells when two callers are inside it at once.

#include "SdlSubsystems.h"

#include "SdlLibrary.h"

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using mrkuz::sdl::Subsystem;

namespace {

// The test's SDL. Its counts are plain, as SDL's are; `inside` tells
// whether a caller came in while another was there.
struct FakeSdl {
    // Goes up for game controllers as well as for events, since initSubSystem counts either flag
    // here; a start of controllers left unmatched shows up as a count above 0.
    int events = 0;
    int audio = 0;
    int controllers = 0;
    std::atomic<int> starts{0}; // calls that brought a subsystem up
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    // Audio has a gauge of its own because an audio start may rightly overlap a controller start;
    // only two audio calls at once, or two of the others, are an error.
    std::atomic<int> insideAudio{0};
    std::atomic<bool> audioOverlapped{false};
    bool refuse = false;
    // While set, the audio driver waits for its server.
    std::mutex lock;
    // Carries news both ways, audioWaiting to the test and serverWedged to the driver; both flags
    // are read and written under `lock`.
    std::condition_variable changed;
    bool serverWedged = false;
    bool audioWaiting = false;
};
// The fakes are free functions without a context argument, so they reach the current fixture's
// FakeSdl through this pointer.
FakeSdl* sdl = nullptr;

struct Inside {
    std::atomic<int>& count;
    explicit Inside(std::atomic<int>& count, std::atomic<bool>& overlapped) : count(count) {
        // fetch_add gives the value before the addition: a lone caller gets 0, a second one gets 1
        // and sets the flag, which then stays set.
        if (count.fetch_add(1) != 0)
            overlapped = true;
        std::this_thread::sleep_for(50us); // long enough for another to come in
    }
    ~Inside() { count.fetch_sub(1); }
};

int initSubSystem(Uint32 flags) {
    const Inside in(sdl->inside, sdl->overlapped);
    // Refuses before any count moves, so a failed start leaves nothing to undo.
    if (sdl->refuse)
        return -1;
    // Adds 1 only when the count was 0: a first controller start takes events and controllers from
    // 0 to 1 and adds 2 to `starts`, a nested one adds nothing.
    if (flags & (SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS))
        sdl->starts += sdl->events++ == 0;
    if (flags & SDL_INIT_GAMECONTROLLER)
        sdl->starts += sdl->controllers++ == 0;
    return 0;
}

// The counts have no floor, so a stop passed on once too often would show as -1.
void quitSubSystem(Uint32 flags) {
    const Inside in(sdl->inside, sdl->overlapped);
    if (flags & SDL_INIT_GAMECONTROLLER)
        --sdl->controllers;
    if (flags & (SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS))
        --sdl->events;
}

int audioInit(const char*) {
    const Inside in(sdl->insideAudio, sdl->audioOverlapped);
    {
        std::unique_lock held(sdl->lock);
        sdl->audioWaiting = true;
        sdl->changed.notify_all();
        // Releases the lock while asleep, so the test can get in to clear serverWedged; returns at
        // once when the flag is already clear.
        sdl->changed.wait(held, [] { return !sdl->serverWedged; });
        sdl->audioWaiting = false;
    }
    if (sdl->refuse)
        return -1;
    // Changed outside `lock`: this plain int relies on the callers letting one audio call in at a
    // time.
    ++sdl->audio;
    ++sdl->starts;
    return 0;
}

void audioQuit() {
    const Inside in(sdl->insideAudio, sdl->audioOverlapped);
    --sdl->audio;
}

const char* getError() {
    return "no such subsystem here";
}

// subsystemUsers takes no Api, so its counts outlive the fixture; a test has to stop whatever it
// starts or the next one begins with users left over.
class SdlSubsystems : public ::testing::Test {
protected:
    SdlSubsystems() {
        sdl = &fake;
        api.InitSubSystem = initSubSystem;
        api.QuitSubSystem = quitSubSystem;
        api.AudioInit = audioInit;
        api.AudioQuit = audioQuit;
        api.GetError = getError;
    }
    ~SdlSubsystems() override { sdl = nullptr; }

    FakeSdl fake;
    mrkuz::sdl::Api api{};
};

class EachSubsystem : public SdlSubsystems, public ::testing::WithParamInterface<Subsystem> {
protected:
    // SDL's own count of the subsystem asked for.
    int sdlUsers() const { return GetParam() == Subsystem::Audio ? fake.audio : fake.controllers; }
};

TEST_P(EachSubsystem, IsStartedForItsFirstUserAndStoppedAfterItsLast) {
    const Subsystem which = GetParam();
    for (int users = 1; users <= 3; ++users) {
        ASSERT_TRUE(mrkuz::sdl::startSubsystem(api, which));
        EXPECT_EQ(mrkuz::sdl::subsystemUsers(which), users);
        EXPECT_EQ(sdlUsers(), 1) << "SDL was asked to start it again";
    }
    const int starts = fake.starts;
    // After three starts the users fall 2, 1, 0 while SDL's own count reads 1, 1, 0.
    for (int users = 2; users >= 0; --users) {
        mrkuz::sdl::stopSubsystem(api, which);
        EXPECT_EQ(mrkuz::sdl::subsystemUsers(which), users);
        EXPECT_EQ(sdlUsers(), users > 0 ? 1 : 0);
    }
    EXPECT_EQ(fake.events, 0) << "the events subsystem it brought up is still up";
    // Once stopped it starts again.
    ASSERT_TRUE(mrkuz::sdl::startSubsystem(api, which));
    EXPECT_GT(fake.starts, starts);
    mrkuz::sdl::stopSubsystem(api, which);
    mrkuz::sdl::stopSubsystem(api, which); // one stop too many changes nothing
    EXPECT_EQ(mrkuz::sdl::subsystemUsers(which), 0);
    EXPECT_EQ(sdlUsers(), 0);
    EXPECT_EQ(fake.events, 0);
}

TEST_P(EachSubsystem, ThatSdlCannotStartIsNotCountedAndSaysWhy) {
    fake.refuse = true;
    std::string whyNot;
    EXPECT_FALSE(mrkuz::sdl::startSubsystem(api, GetParam(), &whyNot));
    EXPECT_EQ(whyNot, "no such subsystem here");
    EXPECT_EQ(mrkuz::sdl::subsystemUsers(GetParam()), 0);
    EXPECT_EQ(fake.events, 0);
    fake.refuse = false;
    // A start that works after the refusal shows that the failure left no state behind.
    EXPECT_TRUE(mrkuz::sdl::startSubsystem(api, GetParam()));
    mrkuz::sdl::stopSubsystem(api, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, EachSubsystem,
                         ::testing::Values(Subsystem::Audio, Subsystem::GameControllers),
                         [](const auto& info) {
                             return info.param == Subsystem::Audio ? "Audio" : "GameControllers";
                         });

TEST_F(SdlSubsystems, ManyThreadsStartingAndStoppingAtOnceAreLetInOneAtATimeAndLoseNoCount) {
    std::vector<std::thread> users;
    for (int t = 0; t < 4; ++t)
        users.emplace_back([this, t] {
            // Even threads take audio and odd ones controllers, so each subsystem has two threads
            // competing for it.
            const Subsystem which = t % 2 == 0 ? Subsystem::Audio : Subsystem::GameControllers;
            for (int i = 0; i < 200; ++i) {
                ASSERT_TRUE(mrkuz::sdl::startSubsystem(api, which));
                mrkuz::sdl::stopSubsystem(api, which);
            }
        });
    for (std::thread& user : users)
        user.join();
    EXPECT_FALSE(fake.overlapped) << "two threads were in SDL's subsystem counting at once";
    EXPECT_FALSE(fake.audioOverlapped) << "two threads started or stopped the audio at once";
    EXPECT_EQ(fake.events, 0);
    EXPECT_EQ(fake.audio, 0);
    EXPECT_EQ(fake.controllers, 0);
    EXPECT_EQ(mrkuz::sdl::subsystemUsers(Subsystem::Audio), 0);
    EXPECT_EQ(mrkuz::sdl::subsystemUsers(Subsystem::GameControllers), 0);
}

TEST_F(SdlSubsystems, AnAudioStartWaitingForItsServerKeepsNoGameControllersWaiting) {
    fake.serverWedged = true;
    std::thread sound([this] {
        EXPECT_TRUE(mrkuz::sdl::startSubsystem(api, Subsystem::Audio));
        mrkuz::sdl::stopSubsystem(api, Subsystem::Audio);
    });
    {
        // Goes on only once the other thread is inside audioInit, so the controller start below
        // really meets a blocked audio start.
        std::unique_lock held(fake.lock);
        ASSERT_TRUE(fake.changed.wait_for(held, 10s, [this] { return fake.audioWaiting; }));
    }
    // The window's thread, meanwhile.
    EXPECT_TRUE(mrkuz::sdl::startSubsystem(api, Subsystem::GameControllers));
    mrkuz::sdl::stopSubsystem(api, Subsystem::GameControllers);
    {
        const std::lock_guard guard(fake.lock);
        // Changed under the lock so that the change cannot fall between the driver's check and its
        // sleep, where the notification would be lost.
        fake.serverWedged = false;
    }
    fake.changed.notify_all();
    sound.join();
    EXPECT_EQ(fake.events, 0);
    EXPECT_EQ(fake.audio, 0);
}

} // namespace
