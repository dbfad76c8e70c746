#include "SdlSubsystems.h"

#include "SdlLibrary.h"

namespace mrkuz::sdl {

namespace {

std::string lastError(const Api& sdl) {
    const char* text = sdl.GetError();
    return text != nullptr && *text != '\0' ? std::string(text) : std::string("Unknown error code");
}

// The users of each subsystem. Never destroyed: a thread may still stop
// its subsystem while the program ends.
struct Users {
    std::mutex lock; // the one lock every start and stop takes
    int audio = 0;
    int controllers = 0;
    // The audio's own use of the events subsystem (SDL counts the game
    // controllers' use of it itself, within their start).
    int audioEvents = 0;
};

Users& users() {
    static auto* one = new Users;
    return *one;
}

bool startAudio(const Api& sdl, std::string* whyNot) {
    const std::lock_guard audio(audioLock());
    Users& u = users();
    {
        const std::lock_guard guard(u.lock);
        if (u.audio > 0) {
            ++u.audio;
            return true;
        }
        // Device changes come as events.
        if (u.audioEvents == 0 && sdl.InitSubSystem(SDL_INIT_EVENTS) != 0) {
            if (whyNot != nullptr)
                *whyNot = lastError(sdl);
            return false;
        }
        ++u.audioEvents;
    }
    // What SDL_InitSubSystem(SDL_INIT_AUDIO) does besides its counting,
    // away from the lock the window's thread may need.
    const bool up = sdl.AudioInit(nullptr) == 0;
    if (!up && whyNot != nullptr)
        *whyNot = lastError(sdl);
    const std::lock_guard guard(u.lock);
    if (up) {
        ++u.audio;
    } else if (--u.audioEvents == 0) {
        sdl.QuitSubSystem(SDL_INIT_EVENTS);
    }
    return up;
}

void stopAudio(const Api& sdl) {
    const std::lock_guard audio(audioLock());
    Users& u = users();
    {
        const std::lock_guard guard(u.lock);
        if (u.audio == 0 || --u.audio > 0)
            return;
    }
    sdl.AudioQuit();
    const std::lock_guard guard(u.lock);
    if (--u.audioEvents == 0)
        sdl.QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace

bool startSubsystem(const Api& sdl, Subsystem which, std::string* whyNot) {
    if (which == Subsystem::Audio)
        return startAudio(sdl, whyNot);
    Users& u = users();
    const std::lock_guard guard(u.lock);
    if (u.controllers == 0 && sdl.InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        if (whyNot != nullptr)
            *whyNot = lastError(sdl);
        return false;
    }
    ++u.controllers;
    return true;
}

void stopSubsystem(const Api& sdl, Subsystem which) {
    if (which == Subsystem::Audio) {
        stopAudio(sdl);
        return;
    }
    Users& u = users();
    const std::lock_guard guard(u.lock);
    if (u.controllers > 0 && --u.controllers == 0)
        sdl.QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int subsystemUsers(Subsystem which) {
    Users& u = users();
    const std::lock_guard guard(u.lock);
    return which == Subsystem::Audio ? u.audio : u.controllers;
}

std::mutex& audioLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

} // namespace mrkuz::sdl
