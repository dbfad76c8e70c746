#pragma once

#include "CueFileReader.h"

#include <condition_variable>
#include <mutex>
#include <string>

namespace mrkuz::test {

// A cue file reader on a stalled network share: a read of a file whose name
// holds `stalls` waits until release() before it goes on to the real
// reader; every other file is read at once.
class StallingReader final : public CueFileReader {
public:
    explicit StallingReader(std::string stalls) : stalls_(std::move(stalls)) {}

    CueBytes read(const std::string& path, std::size_t budget) override {
        if (path.find(stalls_) != std::string::npos) {
            std::unique_lock held(lock_);
            ++waiting_;
            changed_.notify_all();
            changed_.wait(held, [&] { return released_; });
            --waiting_;
            changed_.notify_all();
        }
        return real_->read(path, budget);
    }

    void release() {
        const std::lock_guard guard(lock_);
        released_ = true;
        changed_.notify_all();
    }

    // Waits until no read is stalled any more.
    void waitUntilNoneWaits() {
        std::unique_lock held(lock_);
        changed_.wait(held, [&] { return waiting_ == 0; });
    }

    int waiting() {
        const std::lock_guard guard(lock_);
        return waiting_;
    }

private:
    std::string stalls_;
    std::shared_ptr<CueFileReader> real_ = systemCueFileReader();
    std::mutex lock_;
    std::condition_variable changed_;
    bool released_ = false;
    int waiting_ = 0;
};

} // namespace mrkuz::test
