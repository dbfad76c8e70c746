#include "SdlLibrary.h"

#include "Threads.h"

#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace mrkuz::sdl {

namespace {

// libasound prints its complaints ("ALSA lib ... cannot find card '0'") to
// stderr as SDL probes for an output; on a machine without a sound card they
// are no news.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    // The same library SDL's ALSA driver loads later, so the handler holds
    // for it. Kept loaded for good.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr)
        return;
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
}

struct Loaded {
    Api api{};
    bool ok = false;
    std::string whyNot;
};

Loaded load() {
    Loaded out;
    void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = ::dlerror();
        out.whyNot = why != nullptr ? why : "libSDL2-2.0.so.0 cannot be loaded";
        return out;
    }
    bool all = true;
    const auto get = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(::dlsym(library, name));
        if (slot == nullptr && all) {
            all = false;
            out.whyNot = std::string("libSDL2-2.0.so.0 has no ") + name;
        }
    };
    Api& a = out.api;
    get(a.SetHint, "SDL_SetHint");
    get(a.GetError, "SDL_GetError");
    get(a.ClearError, "SDL_ClearError");
    get(a.RWFromConstMem, "SDL_RWFromConstMem");
    get(a.LoadWAV_RW, "SDL_LoadWAV_RW");
    get(a.FreeWAV, "SDL_FreeWAV");
    get(a.NewAudioStream, "SDL_NewAudioStream");
    get(a.AudioStreamPut, "SDL_AudioStreamPut");
    get(a.AudioStreamFlush, "SDL_AudioStreamFlush");
    get(a.AudioStreamAvailable, "SDL_AudioStreamAvailable");
    get(a.AudioStreamGet, "SDL_AudioStreamGet");
    get(a.FreeAudioStream, "SDL_FreeAudioStream");
    get(a.MixAudioFormat, "SDL_MixAudioFormat");
    get(a.InitSubSystem, "SDL_InitSubSystem");
    get(a.QuitSubSystem, "SDL_QuitSubSystem");
    get(a.AudioInit, "SDL_AudioInit");
    get(a.AudioQuit, "SDL_AudioQuit");
    get(a.OpenAudioDevice, "SDL_OpenAudioDevice");
    get(a.CloseAudioDevice, "SDL_CloseAudioDevice");
    get(a.PauseAudioDevice, "SDL_PauseAudioDevice");
    get(a.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
    get(a.GetCurrentAudioDriver, "SDL_GetCurrentAudioDriver");
    get(a.GameControllerOpen, "SDL_GameControllerOpen");
    get(a.GameControllerClose, "SDL_GameControllerClose");
    get(a.GameControllerGetJoystick, "SDL_GameControllerGetJoystick");
    get(a.JoystickInstanceID, "SDL_JoystickInstanceID");
    get(a.PumpEvents, "SDL_PumpEvents");
    get(a.PeepEvents, "SDL_PeepEvents");
    get(a.FlushEvents, "SDL_FlushEvents");
    if (!all)
        return out;
    // The game's own event loop owns Ctrl-C and friends, not SDL.
    a.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A wave file whose header promises more sound than the file holds is
    // broken (a cut-off copy, say): refuse it instead of playing a stub.
    a.SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    quietAlsa();
    out.ok = true;
    return out;
}

// The one load of the library, by whichever thread comes first: the
// library's own start-up code may take its time (or never end), so a
// thread that must not wait for it has it loaded on a thread of its own.
struct Loading {
    std::mutex lock;
    std::condition_variable done;
    enum class State { NotStarted, Loading, Done } state = State::NotStarted;
    Loaded loaded;

    void run() {
        Loaded result = load();
        const std::lock_guard guard(lock);
        loaded = std::move(result);
        state = State::Done;
        done.notify_all();
    }
};

// Never destroyed: the loading thread may outlive the program's end.
Loading& loading() {
    static auto* one = new Loading;
    return *one;
}

const Api* outcome(const Loaded& loaded, std::string* whyNot) {
    if (!loaded.ok && whyNot != nullptr)
        *whyNot = loaded.whyNot;
    return loaded.ok ? &loaded.api : nullptr;
}

} // namespace

const Api* api(std::string* whyNot) {
    Loading& l = loading();
    std::unique_lock held(l.lock);
    if (l.state == Loading::State::NotStarted) {
        l.state = Loading::State::Loading;
        held.unlock();
        l.run();
        held.lock();
    }
    l.done.wait(held, [&] { return l.state == Loading::State::Done; });
    return outcome(l.loaded, whyNot);
}

const Api* apiWithin(std::chrono::milliseconds limit, std::string* whyNot) {
    Loading& l = loading();
    std::unique_lock held(l.lock);
    if (l.state == Loading::State::NotStarted) {
        std::thread loader = startThread("sdl-loader", [&l] { l.run(); });
        if (!loader.joinable()) {
            if (whyNot != nullptr)
                *whyNot = "libSDL2-2.0.so.0 cannot be loaded: no thread to load it with";
            return nullptr;
        }
        // Never joined: the library's start-up code may never end.
        loader.detach();
        l.state = Loading::State::Loading;
    }
    if (!l.done.wait_for(held, limit, [&] { return l.state == Loading::State::Done; })) {
        if (whyNot != nullptr)
            *whyNot = "libSDL2-2.0.so.0 is still loading";
        return nullptr;
    }
    return outcome(l.loaded, whyNot);
}

bool loaded() {
    Loading& l = loading();
    const std::lock_guard guard(l.lock);
    return l.state == Loading::State::Done;
}

} // namespace mrkuz::sdl
