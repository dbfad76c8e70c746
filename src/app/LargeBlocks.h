#pragma once

namespace mrkuz {

// Before anything large is allocated: every block of `kOwnMappingFrom` bytes
// or more (the pictures at the view's size, the window's backing store, a
// cue being decoded) gets a mapping of its own from the allocator, and goes
// back to the system the moment it is freed. Left to itself, glibc's
// allocator raises that bound to the size of each large block freed, so that
// after the first change of size the next size's pictures and backing store
// come from the heap; the heap gives back only what is free at its top, and
// the room they leave among smaller blocks stays resident for good (a step
// of about 10 MiB after the sizes have been stepped through a few times).
// A bound the player set in the environment is kept.
void keepLargeBlocksApart();

inline constexpr int kOwnMappingFrom = 128 * 1024; // glibc's own first bound

} // namespace mrkuz
