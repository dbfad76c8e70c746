#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace mrkuz {

// Reads a cue file whole. The player runs it off the window's thread and
// gives up on it when it takes too long, so an implementation may block.
class CueFileReader {
public:
    virtual ~CueFileReader() = default;

    // The bytes of the regular file at `path`. Throws CueError, with the text
    // the player shows, when the file cannot be opened, is not a regular file
    // (a named pipe, a device, a folder, a socket), holds more than `budget`
    // bytes or cannot be read.
    virtual std::string read(const std::string& path, std::size_t budget) = 0;

    // The same without waiting, on the calling thread: the bytes when the
    // whole file is at hand at once (in the page cache), nothing when it has
    // to be waited for (read() then gets it). Refuses the same files as
    // read(), the same way.
    virtual std::optional<std::string> readAtOnce(const std::string& path, std::size_t budget) {
        (void)path;
        (void)budget;
        return std::nullopt;
    }
};

// The reader of the program: opens the file without waiting (a named pipe
// with no writer or a device answers at once), checks on the same
// descriptor that it is a plain file of a bounded size, then reads it.
std::shared_ptr<CueFileReader> systemCueFileReader();

} // namespace mrkuz
