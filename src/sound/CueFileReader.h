#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mrkuz {

// Bytes that are not cleared before they are written over: a cue's bytes
// are read or converted into them right away, and clearing a few hundred
// KiB first would cost as much as the read.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
    template <class U, class... Args> void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using CueBytes = std::vector<char, UninitialisedAllocator<char>>;

// Reads a cue file whole. The player runs it off the window's thread and
// gives up on it when it takes too long, so an implementation may block.
class CueFileReader {
public:
    virtual ~CueFileReader() = default;

    // The bytes of the regular file at `path`. Throws CueError, with the text
    // the player shows, when the file cannot be opened, is not a regular file
    // (a named pipe, a device, a folder, a socket), holds more than `budget`
    // bytes or cannot be read.
    virtual CueBytes read(const std::string& path, std::size_t budget) = 0;

    // The same without waiting, on the calling thread: the bytes when the
    // whole file is at hand at once (in the page cache), nothing when it has
    // to be waited for (read() then gets it). Refuses the same files as
    // read(), the same way.
    virtual std::optional<CueBytes> readAtOnce(const std::string& path, std::size_t budget) {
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
