#pragma once

#include <cstddef>
#include <fstream>
#include <malloc.h>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define MRKUZ_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MRKUZ_SOAK_UNDER_ASAN 1
#endif
#endif

#ifdef MRKUZ_SOAK_UNDER_ASAN
// From the sanitizer runtime (gcc ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace mrkuz::soak {

// Bytes the program holds from the heap right now: glibc's count of
// allocated chunks, or AddressSanitizer's own count under it (its allocator
// replaces glibc's).
inline std::size_t heapInUse() {
#ifdef MRKUZ_SOAK_UNDER_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// A "Vm..." line of /proc/self/status in KiB (VmRSS: resident now, VmHWM:
// the peak), 0 when it cannot be read.
inline long statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// Whether the resident size says anything about leaks in this build:
// AddressSanitizer keeps freed memory in quarantine (up to 256 MiB), so
// there it only grows; its heap count above stays exact.
inline constexpr bool kResidentSizeIsMeaningful =
#ifdef MRKUZ_SOAK_UNDER_ASAN
    false;
#else
    true;
#endif

} // namespace mrkuz::soak
