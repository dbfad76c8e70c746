#pragma once

#include <thread>

namespace mrkuz {

// Reads the system's font configuration (fontconfig's files and font cache,
// a third of all the work before the first frame) on a thread of its own
// while the toolkit opens the display, which is mostly waiting for the
// window system's answers. The toolkit's own call then finds it loaded.
class FontsAhead {
public:
    FontsAhead();
    ~FontsAhead();
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    // Returns once the configuration is loaded.
    void wait();

private:
    std::thread loader_;
};

} // namespace mrkuz
