#pragma once

#include <string>
#include <string_view>

namespace mrkuz {

// How a system writes paths: its folder separator, and whether a drive
// letter's colon also ends a folder ("C:game.exe").
struct PathStyle {
    char separator;
    bool driveColon;
};
inline constexpr PathStyle kPosixPaths{'/', false};
inline constexpr PathStyle kWindowsPaths{'\\', true};

// The folder of the sound cues: the program's own folder (its path up to and
// including the last separator) followed by "SOUND" and a separator.
std::string soundDirFor(std::string_view programPath, PathStyle style = kPosixPaths);

} // namespace mrkuz
