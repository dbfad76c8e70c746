#include "Threads.h"

#include <pthread.h>
#include <system_error>
#include <utility>

namespace mrkuz {

std::thread startThread(ThreadName name, std::function<void()> work, std::string* whyNot) {
    try {
        return std::thread([name, work = std::move(work)] {
            // Named by itself, before its work: a thread that is detached at
            // once has no handle left to name it by.
            ::pthread_setname_np(::pthread_self(), name.text());
            work();
        });
    } catch (const std::system_error& error) {
        if (whyNot != nullptr)
            *whyNot = error.what();
        return {};
    }
}

} // namespace mrkuz
