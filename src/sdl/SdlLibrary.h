#pragma once

#include <SDL.h>
#include <chrono>
#include <string>

namespace mrkuz::sdl {

// The part of SDL2 the game uses (the cue player's audio, the game
// controllers), loaded when first needed rather than with the program: SDL2
// brings a few dozen libraries of its own (sound servers, codecs, window
// systems) that the first frame has no use for.
struct Api {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_ClearError) ClearError;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&::SDL_FreeWAV) FreeWAV;
    decltype(&::SDL_NewAudioStream) NewAudioStream;
    decltype(&::SDL_AudioStreamPut) AudioStreamPut;
    decltype(&::SDL_AudioStreamFlush) AudioStreamFlush;
    decltype(&::SDL_AudioStreamAvailable) AudioStreamAvailable;
    decltype(&::SDL_AudioStreamGet) AudioStreamGet;
    decltype(&::SDL_FreeAudioStream) FreeAudioStream;
    decltype(&::SDL_MixAudioFormat) MixAudioFormat;
    // Only SdlSubsystems.cpp starts and stops subsystems.
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_AudioInit) AudioInit;
    decltype(&::SDL_AudioQuit) AudioQuit;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&::SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
    decltype(&::SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    // Game controllers.
    decltype(&::SDL_GameControllerOpen) GameControllerOpen;
    decltype(&::SDL_GameControllerClose) GameControllerClose;
    decltype(&::SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&::SDL_JoystickInstanceID) JoystickInstanceID;
    decltype(&::SDL_PumpEvents) PumpEvents;
    decltype(&::SDL_PeepEvents) PeepEvents;
    decltype(&::SDL_FlushEvents) FlushEvents;
};

// SDL2, loaded and set up for the game once, by whichever thread asks
// first (the others wait for it). Null when it cannot be loaded; `whyNot`
// then says why. Not for the window's thread: loading runs the library's
// own start-up code, which may take its time.
const Api* api(std::string* whyNot = nullptr);

// The same for the window's thread: the library is loaded on a thread of
// its own, waited for at most `limit`. Null, with `whyNot` saying so, when
// it is still loading then; a later call may find it loaded.
const Api* apiWithin(std::chrono::milliseconds limit, std::string* whyNot = nullptr);

// Whether the loading is over (whether or not it worked).
bool loaded();

} // namespace mrkuz::sdl
