#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <thread>

namespace mrkuz {

// A thread's name as `top -H`, `ps -L` and a debugger show it: at most 15
// characters (the kernel's limit), which the build checks.
class ThreadName {
public:
    template <std::size_t N> consteval ThreadName(const char (&name)[N]) : name_(name) {
        static_assert(N >= 2 && N <= 16, "a thread's name has 1 to 15 characters");
    }
    const char* text() const { return name_; }

private:
    const char* name_;
};

// Starts `work` on a thread of its own called `name`. Every thread of the
// program's own is started here; src/README.md lists them, with who joins
// and stops each and what it shares.
//
// A process at its limits (of threads, of address space) may have no thread
// to give: then no thread is returned (not joinable), `whyNot` says why, and
// the caller goes on without it, as each of the program's threads is there
// only to keep a wait off another.
std::thread startThread(ThreadName name, std::function<void()> work, std::string* whyNot = nullptr);

} // namespace mrkuz
