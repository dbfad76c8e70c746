// Every thread of the program's own is started by one helper: named where
// top and a debugger look for it, and none at all, with the reason, where
// the system has no thread to give.

#include "Threads.h"

#include "NoNewThreads.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// The name the system shows for the calling thread (as top -H reads it).
std::string shownName() {
    std::ifstream comm("/proc/self/task/" + std::to_string(::gettid()) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

TEST(StartThread, RunsItsWorkOnAThreadShownByItsName) {
    std::string seen;
    std::thread::id ran;
    std::thread thread = mrkuz::startThread("cue-reader", [&] {
        seen = shownName();
        ran = std::this_thread::get_id();
    });
    ASSERT_TRUE(thread.joinable());
    const std::thread::id id = thread.get_id();
    thread.join();
    EXPECT_EQ(seen, "cue-reader");
    EXPECT_EQ(ran, id);
    EXPECT_NE(shownName(), "cue-reader") << "the starting thread was renamed";
}

TEST(StartThread, TakesANameOfTheLongestTheSystemShows) {
    std::string seen;
    std::thread thread = mrkuz::startThread("fifteen-letters", [&] { seen = shownName(); });
    ASSERT_TRUE(thread.joinable());
    thread.join();
    EXPECT_EQ(seen, "fifteen-letters");
}

TEST(StartThread, WithNoThreadToBeHadRunsNothingAndSaysWhy) {
    bool ran = false;
    std::string whyNot;
    std::thread thread;
    {
        const mrkuz::test::NoNewThreads noThreads;
        thread = mrkuz::startThread(
            "sound-output", [&] { ran = true; }, &whyNot);
    }
    EXPECT_FALSE(thread.joinable());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(whyNot.empty());
    // And the next one, with threads to be had again, runs.
    thread = mrkuz::startThread("sound-output", [&] { ran = true; });
    ASSERT_TRUE(thread.joinable());
    thread.join();
    EXPECT_TRUE(ran);
}

} // namespace
