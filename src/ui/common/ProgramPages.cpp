#include "ProgramPages.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace mrkuz::ui::programPages {

namespace {

struct Range {
    std::uintptr_t begin = 0, end = 0;
};

// Marked before main() runs, read after: the count is published last.
constinit std::array<Range, 4> marked{};
constinit std::atomic<std::size_t> markedCount{0};

std::uintptr_t pageSize() {
    static const auto size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return size;
}

std::uintptr_t pageDown(std::uintptr_t at) {
    return at & ~(pageSize() - 1);
}

std::uintptr_t pageUp(std::uintptr_t at) {
    return pageDown(at + pageSize() - 1);
}

} // namespace

void addReadOnly(const void* begin, std::size_t size) {
    const std::size_t n = markedCount.load(std::memory_order_relaxed);
    if (n == marked.size())
        return;
    const auto at = reinterpret_cast<std::uintptr_t>(begin);
    marked[n] = {at, at + size};
    markedCount.store(n + 1, std::memory_order_release);
}

void giveBack(const void* begin, std::size_t size) {
    const auto at = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t from = pageDown(at), to = pageUp(at + size);
    const std::size_t n = markedCount.load(std::memory_order_acquire);
    for (std::size_t i = 0; i < n; ++i) {
        // Only pages wholly inside the marked bytes: the pages round them
        // may be another part of the program, written to when it was loaded.
        const std::uintptr_t lo = std::max(from, pageUp(marked[i].begin));
        const std::uintptr_t hi = std::min(to, pageDown(marked[i].end));
        if (lo < hi)
            madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_DONTNEED);
    }
}

void giveBackAll() {
    const std::size_t n = markedCount.load(std::memory_order_acquire);
    for (std::size_t i = 0; i < n; ++i)
        giveBack(reinterpret_cast<const void*>(marked[i].begin), marked[i].end - marked[i].begin);
}

} // namespace mrkuz::ui::programPages
