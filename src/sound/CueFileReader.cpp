#include "CueFileReader.h"

#include "CuePlayer.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mrkuz {

namespace {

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

class SystemCueFileReader final : public CueFileReader {
public:
    std::string read(const std::string& path, std::size_t budget) override {
        // The words of SDL_RWFromFile, which the player used to open files with.
        const std::string cannotOpen = "Couldn't open " + path;
        // O_NONBLOCK: a named pipe without a writer or a terminal does not
        // hold the open; the check below then refuses it. Everything later
        // is about this descriptor, never the name again, so a file swapped
        // for something else meanwhile cannot slip through.
        const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (file.get() < 0)
            throw CueError(cannotOpen);
        struct stat info {};
        if (::fstat(file.get(), &info) != 0)
            throw CueError(cannotOpen);
        if (!S_ISREG(info.st_mode))
            throw CueError(cannotOpen + ": not a regular file");
        const auto tooLarge = [&] {
            return CueError(cannotOpen + ": larger than " + std::to_string(budget >> 20) + " MiB");
        };
        if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > budget)
            throw tooLarge();

        // One byte more than the budget shows a file that grew meanwhile.
        std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
        std::size_t got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (got > budget)
                    throw tooLarge();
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
};

} // namespace

std::shared_ptr<CueFileReader> systemCueFileReader() {
    return std::make_shared<SystemCueFileReader>();
}

} // namespace mrkuz
