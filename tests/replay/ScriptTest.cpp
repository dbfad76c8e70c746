/*
 * Checks how a single script line is parsed, without running a game. parseLine has three outcomes:
 * a command, an error text, or neither for a line to be skipped, and the tests take each in turn.
 * Two tables of parameters cover refused and accepted lines, and plain tests cover the quoting of
 * bad words and the way back from a command to its text through describe.
 */
#include "Script.h"

#include <gtest/gtest.h>

namespace mrkuz::replay {
namespace {

struct BadLine {
    const char* line;
    const char* reason;
};

class ABadLine : public ::testing::TestWithParam<BadLine> {};

// The whole message is compared, so a change of wording in the parser has to be made in the table
// as well.
TEST_P(ABadLine, isRefusedWithItsReason) {
    const Parsed p = parseLine(GetParam().line);
    EXPECT_FALSE(p.command);
    EXPECT_EQ(p.error, GetParam().reason);
}

// The numbers sit just past their limits: 65536 after the last key code and 24 after the last cue.
// The width of eleven digits is too large for a 32-bit int and must be refused, not wrapped round.
// Words are case-sensitive, so DOWN, Left and ALL fail.
INSTANTIATE_TEST_SUITE_P(
    Lines, ABadLine,
    ::testing::Values(
        BadLine{"jump", "unknown command 'jump'"}, BadLine{"DOWN 39", "unknown command 'DOWN'"},
        BadLine{"down", "'down' takes one key"}, BadLine{"up 38 39", "'up' takes one key"},
        BadLine{"down 65536", "bad key '65536': a code 0 to 65535 or space, left, up, right, down"},
        BadLine{"down -1", "bad key '-1': a code 0 to 65535 or space, left, up, right, down"},
        BadLine{"down 3x", "bad key '3x': a code 0 to 65535 or space, left, up, right, down"},
        BadLine{"down Left", "bad key 'Left': a code 0 to 65535 or space, left, up, right, down"},
        BadLine{"dump now", "'dump' takes no argument"},
        BadLine{"width", "'width' takes one number of pixels"},
        BadLine{"width -5", "bad width '-5': a whole number of pixels, 0 or more"},
        BadLine{"width 99999999999",
                "bad width '99999999999': a whole number of pixels, 0 or more"},
        BadLine{"fail 24", "bad cue '24': 0 to 23 or 'all'"},
        BadLine{"heal", "'heal' takes a cue number or 'all'"},
        BadLine{"fail ALL", "bad cue 'ALL': 0 to 23 or 'all'"}));

struct GoodLine {
    const char* line;
    Command command;
};

class AGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(AGoodLine, becomesItsCommand) {
    const Parsed p = parseLine(GetParam().line);
    // Stops here when there is no command, since the next line dereferences it.
    ASSERT_TRUE(p.command) << p.error;
    EXPECT_TRUE(*p.command == GetParam().command);
}

// A key's name and its code give equal commands: "right" is 39 and "space" is 32. Spaces and tabs
// around the words are ignored, and so is the '\r' left by Windows line ends. An empty optional
// stands for "all".
INSTANTIATE_TEST_SUITE_P(Lines, AGoodLine,
                         ::testing::Values(GoodLine{"down 39", Event{event::KeyDown{39}}},
                                           GoodLine{"down right", Event{event::KeyDown{39}}},
                                           GoodLine{"  up\tspace  ", Event{event::KeyUp{32}}},
                                           GoodLine{"down 65535", Event{event::KeyDown{65535}}},
                                           GoodLine{"width 800\r", Width{800}},
                                           GoodLine{"fail 0", Fail{Cue::GameWon}},
                                           GoodLine{"fail all", Fail{std::nullopt}},
                                           GoodLine{"heal 23", Heal{Cue::Boss}},
                                           GoodLine{"walk", Event{event::WalkTick{}}},
                                           GoodLine{"clock", Event{event::ClockTick{}}}));

TEST(ScriptLines, aBadWordIsShownEscapedAndCutShort) {
    // The length of 9 is given because the text holds a zero byte, at which a plain C string would
    // end after "jump".
    EXPECT_EQ(parseLine(std::string_view("jump\0\x1b[2J", 9)).error,
              "unknown command 'jump\\x00\\x1B[2J'");
    // Escaping works byte by byte, so one two-byte UTF-8 letter becomes two escapes.
    EXPECT_EQ(parseLine("down \xc5\x82").error,
              "bad key '\\xC5\\x82': a code 0 to 65535 or space, left, up, right, down");
    EXPECT_EQ(quoted("a\\b"), "'a\\x5Cb'") << "a backslash cannot pass for an escape";
    // Of a hundred million characters only the first 40 are shown, followed by three dots, so the
    // message stays short however long the word is.
    const std::string longWord(100'000'000, 'x');
    const std::string reason = parseLine(longWord).error;
    EXPECT_EQ(reason, "unknown command '" + std::string(40, 'x') + "...'");
}

// Keys are given by code here, because "down right" and "down 39" parse to the same command and
// describe can return only one spelling.
TEST(ScriptLines, everyCommandReadsBackFromItsDescription) {
    for (const char* line : {"down 39", "up 65", "use", "start", "clock", "walk", "activate",
                             "width 800", "fail 7", "fail all", "heal 23", "heal all", "dump"}) {
        const Parsed p = parseLine(line);
        ASSERT_TRUE(p.command) << line;
        EXPECT_EQ(describe(*p.command), line);
    }
}

// A skipped line has neither command nor error, so a caller must look at both to tell it from a
// bad one.
TEST(ScriptLines, blankAndCommentLinesAreSkipped) {
    for (const char* line : {"", "   ", "\t", "# a comment", "#dump", "\r"}) {
        const Parsed p = parseLine(line);
        EXPECT_FALSE(p.command) << line;
        EXPECT_TRUE(p.error.empty()) << line;
    }
}

} // namespace
} // namespace mrkuz::replay
