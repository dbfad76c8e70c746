#include "CueFileReader.h"

#include "CuePlayer.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace mrkuz {

namespace {

std::string tooLarge(std::size_t budget) {
    return ": larger than " + std::to_string(budget >> 20) + " MiB";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Opens the file without waiting (a named pipe without a writer or a
// terminal does not hold the open), then checks that descriptor, never the
// name again, so that a file swapped for something else meanwhile cannot
// slip through. Returns the descriptor and the file's size.
std::pair<int, std::size_t> openChecked(const std::string& path, std::size_t budget) {
    // The words of SDL_RWFromFile, which the player used to open files with.
    const std::string cannotOpen = "Couldn't open " + path;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw CueError(cannotOpen);
    const auto refuse = [&](const std::string& why) {
        ::close(fd);
        return CueError(cannotOpen + why);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw refuse("");
    if (!S_ISREG(info.st_mode))
        throw refuse(": not a regular file");
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > budget)
        throw refuse(tooLarge(budget));
    return {fd, static_cast<std::size_t>(info.st_size)};
}

class SystemCueFileReader final : public CueFileReader {
public:
    CueBytes read(const std::string& path, std::size_t budget) override {
        const auto [fd, size] = openChecked(path, budget);
        const Descriptor file(fd);
        // One byte more than the budget shows a file that grew meanwhile.
        CueBytes bytes(size + 1);
        std::size_t got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (got > budget)
                    throw CueError("Couldn't open " + path + tooLarge(budget));
                bytes.resize(std::min(budget + 1, bytes.size() * 2));
            }
            const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw CueError("Error reading from datastream");
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }

    std::optional<CueBytes> readAtOnce(const std::string& path, std::size_t budget) override {
        const auto [fd, size] = openChecked(path, budget);
        const Descriptor file(fd);
        // RWF_NOWAIT: only what the page cache holds, never a wait for the
        // disk or the network. The byte past the end shows that the file
        // ends where fstat said.
        CueBytes bytes(size + 1);
        std::size_t got = 0;
        while (got < bytes.size()) {
            iovec part{bytes.data() + got, bytes.size() - got};
            const ssize_t n = ::preadv2(file.get(), &part, 1, static_cast<off_t>(got), RWF_NOWAIT);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got != size)
            return std::nullopt; // not all at hand, or not the size it was
        bytes.resize(got);
        return bytes;
    }
};

} // namespace

std::shared_ptr<CueFileReader> systemCueFileReader() {
    return std::make_shared<SystemCueFileReader>();
}

} // namespace mrkuz
