/*
 * Checks that soundDirFor turns a program's path into the SOUND folder beside it, ending in the
 * separator of the given path style, by running a table of paths through one comparison.
 */
#include "SoundDir.h"

#include <gtest/gtest.h>

namespace mrkuz {
namespace {

struct DirCase {
    const char* program;
    PathStyle style;
    const char* soundDir;
};

class SoundDirFor : public ::testing::TestWithParam<DirCase> {};

TEST_P(SoundDirFor, isTheProgramsFolderFollowedBySound) {
    EXPECT_EQ(soundDirFor(GetParam().program, GetParam().style), GetParam().soundDir);
}

// A bare program name gives a relative folder. Under kWindowsPaths a drive's colon ends the folder
// part, so C:KUZ.EXE gives C:SOUND\, while /odd:name/mrkuz keeps its colon under kPosixPaths.
INSTANTIATE_TEST_SUITE_P(
    Paths, SoundDirFor,
    ::testing::Values(DirCase{"/usr/lib/games/mrkuz/mrkuz", kPosixPaths,
                              "/usr/lib/games/mrkuz/SOUND/"},
                      DirCase{"/mrkuz", kPosixPaths, "/SOUND/"},
                      DirCase{"/opt/mr kuz/bin/mrkuz", kPosixPaths, "/opt/mr kuz/bin/SOUND/"},
                      DirCase{"mrkuz", kPosixPaths, "SOUND/"},
                      DirCase{"C:\\Gry\\Kuz\\KUZ.EXE", kWindowsPaths, "C:\\Gry\\Kuz\\SOUND\\"},
                      DirCase{"C:\\KUZ.EXE", kWindowsPaths, "C:\\SOUND\\"},
                      DirCase{"C:KUZ.EXE", kWindowsPaths, "C:SOUND\\"},
                      DirCase{"/odd:name/mrkuz", kPosixPaths, "/odd:name/SOUND/"}));

} // namespace
} // namespace mrkuz
