/*
 * Cuts the program's path behind its last folder end and appends the sound folder.
 */
#include "SoundDir.h"

namespace mrkuz {

std::string soundDirFor(std::string_view programPath, PathStyle style) {
    const char folderEnds[] = {style.separator, ':'};
    const std::size_t cut =
        programPath.find_last_of(std::string_view(folderEnds, style.driveColon ? 2 : 1));
    // Without any folder end the result is relative: "game" gives "SOUND/".
    std::string dir(cut == std::string_view::npos ? std::string_view()
                                                  : programPath.substr(0, cut + 1));
    dir += "SOUND";
    dir += style.separator;
    return dir;
}

} // namespace mrkuz
