#pragma once

#include <cstddef>

namespace mrkuz::ui::programPages {

// Marks bytes of the program's own read-only data (the pictures the build
// packs into the program): pages of the program file, which the system maps
// again from the file (from its page cache, as a rule) whenever they are
// touched after being given back. Called before main() runs.
void addReadOnly(const void* begin, std::size_t size);

// Gives back the pages of [begin, begin + size), every page the range
// touches, that lie wholly in the read-only data marked above: they no longer
// count in the process's memory until they are read again, and read again
// they hold what they held. Bytes anywhere else are left as they are.
void giveBack(const void* begin, std::size_t size);

// Gives back every page of the read-only data marked above.
void giveBackAll();

} // namespace mrkuz::ui::programPages
