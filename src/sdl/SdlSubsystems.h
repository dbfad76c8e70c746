#pragma once

#include <mutex>
#include <string>

namespace mrkuz::sdl {

struct Api;

// SDL's subsystems, started and stopped for the whole program here and
// nowhere else.
//
// SDL counts the users of each subsystem, and of the events subsystem that
// each of them brings up, in plain variables: two threads starting or
// stopping at once (the window's its game controllers, the sound output's
// its audio) could lose a count, and a subsystem would be shut under its
// user or kept for good. So every start and stop comes through here and is
// counted under one lock: SDL is asked to start a subsystem for its first
// user and to stop it after its last.
//
// One step is left outside that lock: the audio driver's own start, which
// waits for the sound server as long as the server takes (for good, for one
// that never answers), while the window's thread must never wait for it. It
// touches none of SDL's counts (the events subsystem the audio needs is
// counted under the lock first), and it runs under audioLock(), as does
// everything else of SDL's audio.
enum class Subsystem { Audio, GameControllers };

// Starts `which` for one more user. False, with `whyNot` saying why, when
// SDL cannot bring it up; the caller then does without it.
bool startSubsystem(const Api& sdl, Subsystem which, std::string* whyNot = nullptr);

// One user of `which` fewer (one that started it); it stops with its last.
void stopSubsystem(const Api& sdl, Subsystem which);

// How many users `which` has now.
int subsystemUsers(Subsystem which);

// Held while SDL's audio is started or stopped and while a device is
// opened, looked at or closed, by whichever player's thread: one at a time.
// Not to be held when calling startSubsystem() or stopSubsystem().
std::mutex& audioLock();

} // namespace mrkuz::sdl
