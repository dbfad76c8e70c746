#include "SdlCuePlayer.h"

#include "GuideMixer.h"
#include "SdlLibrary.h"
#include "SdlSubsystems.h"
#include "Threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace mrkuz {

namespace {

// The output's format. SDL converts it to the device's own if need be.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr std::size_t kFrameBytes = kChannels * sizeof(Sint16);
// About 23 ms at 44.1 kHz: a cue starts promptly after it is asked for.
constexpr int kBufferFrames = 1024;
// Reads that overran their deadline and still hold a thread; beyond this
// many a file is refused without another try.
constexpr int kMostStuckReads = 4;
// An output that could not be opened is tried again when a cue is played,
// first after kFirstRetry, then after twice as long each time, up to
// kLongestRetry: a sound server that comes (back) later is used.
constexpr std::chrono::milliseconds kFirstRetry{500};
constexpr std::chrono::milliseconds kLongestRetry{16000};

std::string lastSdlError(const sdl::Api& sdl) {
    const char* text = sdl.GetError();
    return text != nullptr && *text != '\0' ? std::string(text) : std::string("Unknown error code");
}

// A cue converted to the output's format.
struct Sound {
    std::vector<Uint8, UninitialisedAllocator<Uint8>> bytes;
};

std::shared_ptr<const Sound> decode(const sdl::Api& sdl, const std::string& path,
                                    const CueBytes& file, double budgetSeconds) {
    sdl.ClearError();
    SDL_RWops* memory = sdl.RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (memory == nullptr)
        throw CueError(lastSdlError(sdl));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (sdl.LoadWAV_RW(memory, 1, &spec, &samples, &length) == nullptr)
        throw CueError(lastSdlError(sdl));
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(samples, sdl.FreeWAV);

    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0 ||
        static_cast<double>(length) / frameBytes / spec.freq > budgetSeconds) {
        throw CueError("Couldn't open " + path + ": more than " +
                       std::to_string(static_cast<int>(budgetSeconds)) + " seconds of sound");
    }

    auto sound = std::make_shared<Sound>();
    if (spec.format == kFormat && spec.channels == kChannels && spec.freq == kFrequency) {
        sound->bytes.assign(samples, samples + length);
    } else if (length > 0) {
        SDL_AudioStream* stream = sdl.NewAudioStream(spec.format, spec.channels, spec.freq, kFormat,
                                                     kChannels, kFrequency);
        if (stream == nullptr)
            throw CueError(lastSdlError(sdl));
        const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> ownedStream(
            stream, sdl.FreeAudioStream);
        if (sdl.AudioStreamPut(stream, samples, static_cast<int>(length)) != 0 ||
            sdl.AudioStreamFlush(stream) != 0)
            throw CueError(lastSdlError(sdl));
        sound->bytes.resize(static_cast<std::size_t>(sdl.AudioStreamAvailable(stream)));
        const int got =
            sdl.AudioStreamGet(stream, sound->bytes.data(), static_cast<int>(sound->bytes.size()));
        if (got < 0)
            throw CueError(lastSdlError(sdl));
        sound->bytes.resize(static_cast<std::size_t>(got) / kFrameBytes * kFrameBytes);
    }
    return sound;
}

} // namespace

// Shared by the window's thread, the output's thread and SDL's audio thread
// (the callback). The output's thread keeps it alive until it has closed the
// device, so a player may go before its output does.
struct SdlCuePlayer::Output {
    enum class Device { Closed, Opening, Open, Closing, Missing };

    std::function<Clock::time_point()> clock;
    const sdl::Api* lib = nullptr; // set before the first device opens
    std::chrono::milliseconds idleClose{};
    std::chrono::milliseconds lateStart{};

    // Guards everything below. The callback holds it while it copies one
    // buffer; nobody holds it while calling into SDL's audio.
    mutable std::mutex lock;
    mutable std::condition_variable changed;

    std::shared_ptr<const Sound> sound;
    std::size_t position = 0; // bytes of `sound` already played
    bool started = false;
    Clock::time_point askedAt{};
    int volume = SDL_MIX_MAXVOLUME;
    GuideMixer guide; // the sounds to walk by, over the cue

    Device device = Device::Closed;
    SDL_AudioDeviceID id = 0;
    bool subsystemUp = false;
    bool tried = false;
    bool wantOpen = false;
    bool quit = false;
    Clock::time_point closeAt{};
    Clock::time_point retryAt{}; // while Missing
    std::chrono::milliseconds retryAfter = kFirstRetry;
    std::string driver;
    std::thread thread;

    bool sounding() const { return started && sound && position < sound->bytes.size(); }
    // The output is in use: a cue or a sound to walk by is sounding.
    bool busy() const { return sounding() || guide.sounding(); }

    static void mix(void* self, Uint8* out, int length);
    void run();
    // These run on the output's thread only, without `lock`.
    SDL_AudioDeviceID openDevice(std::string& driverName);
    bool lost(SDL_AudioDeviceID open);
    void closeDevice(SDL_AudioDeviceID closing, bool andSubsystem);
    void quitSubsystem();

    // The output open now and the library it was opened with; none while it
    // is not open. Read under `lock`.
    struct OpenDevice {
        const sdl::Api* lib = nullptr;
        SDL_AudioDeviceID id = 0;
    };
    OpenDevice openNow() const {
        return device == Device::Open ? OpenDevice{lib, id} : OpenDevice{};
    }
    // Whether SDL has stopped an open output (its server or card gone).
    static bool stopped(const sdl::Api& api, SDL_AudioDeviceID open) {
        return api.GetAudioDeviceStatus(open) == SDL_AUDIO_STOPPED;
    }
    // Whether the output's thread has work for a sound just asked for, the
    // output being `open` then: opening the output, or closing and opening
    // anew one that SDL has stopped. An open output that still plays needs
    // nothing of the thread, which is then not woken: a wake at every cue
    // costs the window a switch of threads. Runs on the player's thread,
    // without `lock`; it never waits for SDL's audio lock, and while another
    // holds it the thread is asked to look.
    static bool needsItsThread(OpenDevice open);
};

void SdlCuePlayer::Output::mix(void* self, Uint8* out, int length) {
    auto& o = *static_cast<Output*>(self);
    const std::lock_guard guard(o.lock);
    std::size_t done = 0;
    if (o.sounding()) {
        done = std::min(static_cast<std::size_t>(length), o.sound->bytes.size() - o.position);
        const Uint8* from = o.sound->bytes.data() + o.position;
        if (o.volume == SDL_MIX_MAXVOLUME) {
            std::memcpy(out, from, done);
        } else {
            std::memset(out, 0, done);
            o.lib->MixAudioFormat(out, from, kFormat, static_cast<Uint32>(done), o.volume);
        }
        o.position += done;
    }
    std::memset(out + done, 0, static_cast<std::size_t>(length) - done);
    o.guide.mixInto(reinterpret_cast<Sint16*>(out), static_cast<std::size_t>(length) / kFrameBytes,
                    o.volume);
}

SDL_AudioDeviceID SdlCuePlayer::Output::openDevice(std::string& driverName) {
    lib = sdl::api();
    if (lib == nullptr)
        return 0;
    if (!subsystemUp) {
        if (!sdl::startSubsystem(*lib, sdl::Subsystem::Audio))
            return 0;
        subsystemUp = true;
    }
    std::unique_lock audio(sdl::audioLock());
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = kFormat;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &Output::mix;
    want.userdata = this;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID opened = lib->OpenAudioDevice(nullptr, 0, &want, &have, 0);
    const char* name = lib->GetCurrentAudioDriver();
    driverName = name != nullptr ? name : "";
    audio.unlock();
    if (opened == 0)
        quitSubsystem();
    return opened;
}

bool SdlCuePlayer::Output::lost(SDL_AudioDeviceID open) {
    // SDL stops a device whose server or card went away.
    const std::lock_guard audio(sdl::audioLock());
    return stopped(*lib, open);
}

bool SdlCuePlayer::Output::needsItsThread(OpenDevice open) {
    if (open.lib == nullptr || open.id == 0)
        return true;
    const std::unique_lock audio(sdl::audioLock(), std::try_to_lock);
    return !audio.owns_lock() || stopped(*open.lib, open.id);
}

void SdlCuePlayer::Output::closeDevice(SDL_AudioDeviceID closing, bool andSubsystem) {
    {
        const std::lock_guard audio(sdl::audioLock());
        lib->CloseAudioDevice(closing);
    }
    if (andSubsystem)
        quitSubsystem();
}

void SdlCuePlayer::Output::quitSubsystem() {
    // SDL's ALSA driver looks for new cards ten times a second for as long
    // as the subsystem is up; no output at all needs no subsystem either.
    if (subsystemUp) {
        sdl::stopSubsystem(*lib, sdl::Subsystem::Audio);
        subsystemUp = false;
    }
}

void SdlCuePlayer::Output::run() {
    std::unique_lock held(lock);
    for (;;) {
        if (quit)
            break;
        if (wantOpen && device == Device::Closed) {
            wantOpen = false;
            device = Device::Opening;
            held.unlock();
            std::string name;
            const SDL_AudioDeviceID opened = openDevice(name);
            held.lock();
            tried = true;
            if (quit) {
                // The player went while the output opened.
                if (opened != 0) {
                    device = Device::Open;
                    id = opened;
                }
                break;
            }
            if (opened == 0) {
                device = Device::Missing;
                retryAt = clock() + retryAfter;
                retryAfter = std::min(retryAfter * 2, kLongestRetry);
                changed.notify_all();
                continue;
            }
            retryAfter = kFirstRetry;
            id = opened;
            device = Device::Open;
            driver = name;
            const auto now = clock();
            // A cue that waited too long for the output stays silent.
            if (started && now - askedAt > lateStart)
                started = false;
            closeAt = std::max(closeAt, now + idleClose);
            changed.notify_all();
            held.unlock();
            lib->PauseAudioDevice(opened, 0);
            held.lock();
            continue;
        }
        if (device == Device::Open) {
            const SDL_AudioDeviceID open = id;
            held.unlock();
            const bool gone = lost(open);
            held.lock();
            if (quit)
                break;
            if (gone) {
                // Closed with its driver, so that the next open finds the
                // server anew; a cue still to be heard opens it at once.
                device = Device::Closing;
                id = 0;
                held.unlock();
                closeDevice(open, true);
                held.lock();
                device = Device::Closed;
                if (quit)
                    break;
                wantOpen = wantOpen || sounding();
                if (wantOpen)
                    askedAt = clock();
                changed.notify_all();
                continue;
            }
            const auto now = clock();
            if (busy() && closeAt <= now)
                closeAt = now + idleClose;
            if (closeAt <= now) {
                device = Device::Closing;
                const SDL_AudioDeviceID closing = id;
                id = 0;
                const bool polls = driver == "alsa";
                held.unlock();
                closeDevice(closing, polls);
                held.lock();
                device = Device::Closed;
                changed.notify_all();
                continue;
            }
            changed.wait_for(held, closeAt - now);
            continue;
        }
        changed.wait(held);
    }
    if (device == Device::Open) {
        device = Device::Closing;
        const SDL_AudioDeviceID closing = id;
        held.unlock();
        closeDevice(closing, false);
        held.lock();
        device = Device::Closed;
    }
}

// The reads of cue files, one at a time on a thread of their own. A read
// that overruns its deadline keeps that thread, which ends when the read
// returns; the next read gets a new thread.
struct SdlCuePlayer::Reading {
    struct Job {
        std::string path;
        std::size_t budget = 0;
        bool done = false;
        CueBytes bytes;
        std::exception_ptr error;
    };
    struct Worker {
        std::mutex lock;
        std::condition_variable changed;
        std::shared_ptr<Job> job;
        bool quit = false;
    };

    std::shared_ptr<CueFileReader> reader;
    std::shared_ptr<std::atomic<int>> stuck = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<Worker> worker;
    std::thread thread;

    static void work(const std::shared_ptr<Worker>& w, const std::shared_ptr<CueFileReader>& reader,
                     const std::shared_ptr<std::atomic<int>>& stuck) {
        std::unique_lock held(w->lock);
        for (;;) {
            w->changed.wait(held, [&] { return w->quit || w->job != nullptr; });
            if (w->job == nullptr)
                break;
            const std::shared_ptr<Job> job = std::move(w->job);
            held.unlock();
            CueBytes bytes;
            std::exception_ptr error;
            try {
                bytes = reader->read(job->path, job->budget);
            } catch (...) {
                error = std::current_exception();
            }
            held.lock();
            job->bytes = std::move(bytes);
            job->error = error;
            job->done = true;
            w->changed.notify_all();
            if (w->quit) {
                // Left behind by a read that overran: no more work comes.
                stuck->fetch_sub(1);
                break;
            }
        }
    }

    void stop() {
        if (!worker)
            return;
        {
            const std::lock_guard guard(worker->lock);
            worker->quit = true;
        }
        worker->changed.notify_all();
        thread.join();
        worker.reset();
    }
};

SdlCuePlayer::SdlCuePlayer() : SdlCuePlayer(Setup{}) {}

SdlCuePlayer::SdlCuePlayer(Setup setup)
    : setup_(std::move(setup)), output_(std::make_shared<Output>()),
      reading_(std::make_shared<Reading>()) {
    if (!setup_.reader)
        setup_.reader = systemCueFileReader();
    if (!setup_.clock)
        setup_.clock = [] { return Clock::now(); };
    output_->clock = setup_.clock;
    output_->idleClose = setup_.idleClose;
    output_->lateStart = setup_.lateStart;
    reading_->reader = setup_.reader;
}

SdlCuePlayer::~SdlCuePlayer() {
    reading_->stop();
    Output& o = *output_;
    bool idle = false;
    {
        const std::lock_guard guard(o.lock);
        o.quit = true;
        idle = o.device == Output::Device::Closed || o.device == Output::Device::Missing;
        // The player's clock may go with the player; a thread left to close
        // the output goes by the steady one.
        o.clock = [] { return Clock::now(); };
    }
    o.changed.notify_all();
    if (o.thread.joinable()) {
        // An output still open (or still opening, on a server that does not
        // answer) is closed by its thread after the player has gone.
        if (idle)
            o.thread.join();
        else
            o.thread.detach();
    }
}

void SdlCuePlayer::prepareOutput() {
    Output& o = *output_;
    {
        const std::lock_guard guard(o.lock);
        if (o.thread.joinable())
            return;
        if (o.tried)
            return; // no thread could be had for it: the game goes on silent
        o.wantOpen = true;
        std::string whyNot;
        o.thread = startThread(
            "sound-output", [output = output_] { output->run(); }, &whyNot);
        if (!o.thread.joinable()) {
            o.tried = true;
            o.wantOpen = false;
            o.device = Output::Device::Missing;
            o.retryAt = Clock::time_point::max();
            std::fprintf(stderr,
                         "mrkuz: no thread for the sound output (%s); the game goes on "
                         "without sound\n",
                         whyNot.c_str());
        }
    }
}

void SdlCuePlayer::open(std::string_view soundDir, Cue cue) {
    openFile(cuePath(soundDir, cue));
}

void SdlCuePlayer::openFile(const std::string& path) {
    prepareOutput();
    Output& o = *output_;
    std::shared_ptr<const Sound> previous;
    {
        const std::lock_guard guard(o.lock);
        previous = std::move(o.sound);
        o.sound.reset();
        o.started = false;
        o.position = 0;
    }
    previous.reset();

    // SDL is loaded on a thread of its own; once it has kept the window
    // waiting its full time, it is not waited for again.
    std::string whyNot;
    const sdl::Api* sdl = sdl::apiWithin(
        libraryLate_ ? std::chrono::milliseconds(0) : setup_.libraryDeadline, &whyNot);
    if (sdl == nullptr) {
        libraryLate_ = !sdl::loaded();
        throw CueError(whyNot);
    }
    std::shared_ptr<const Sound> sound =
        decode(*sdl, path, readFile(path), setup_.soundBudgetSeconds);
    const std::lock_guard guard(o.lock);
    o.sound = std::move(sound);
}

CueBytes SdlCuePlayer::readFile(const std::string& path) {
    Reading& r = *reading_;
    // Usually the file is in the page cache and comes at once, here; only
    // when it has to be waited for does a thread of its own read it.
    if (std::optional<CueBytes> atOnce = r.reader->readAtOnce(path, setup_.fileBudget))
        return std::move(*atOnce);
    const std::string tooSlow = "Couldn't read " + path + " in time";
    if (!r.worker) {
        if (r.stuck->load() >= kMostStuckReads)
            throw CueError(tooSlow);
        r.worker = std::make_shared<Reading::Worker>();
        r.thread = startThread("cue-reader", [w = r.worker, reader = r.reader, stuck = r.stuck] {
            Reading::work(w, reader, stuck);
        });
        if (!r.thread.joinable()) {
            r.worker.reset();
            throw CueError("Couldn't read " + path + ": no thread to read it with");
        }
    }
    auto job = std::make_shared<Reading::Job>();
    job->path = path;
    job->budget = setup_.fileBudget;
    std::unique_lock held(r.worker->lock);
    r.worker->job = job;
    r.worker->changed.notify_all();
    if (!r.worker->changed.wait_for(held, setup_.readDeadline, [&] { return job->done; })) {
        // Leave the read to its thread, which ends once the read returns.
        r.worker->quit = true;
        r.stuck->fetch_add(1);
        held.unlock();
        r.thread.detach();
        r.worker.reset();
        throw CueError(tooSlow);
    }
    if (job->error)
        std::rethrow_exception(job->error);
    return std::move(job->bytes);
}

void SdlCuePlayer::play() {
    Output& o = *output_;
    Output::OpenDevice open;
    {
        const std::lock_guard guard(o.lock);
        if (!o.sound)
            return;
        o.position = 0;
        o.started = true;
        o.askedAt = setup_.clock();
        const auto length =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                static_cast<double>(o.sound->bytes.size()) / (kFrameBytes * kFrequency)));
        o.closeAt = std::max(o.closeAt, o.askedAt + length + setup_.idleClose);
        reopenIfClosed(o, o.askedAt);
        open = o.openNow();
    }
    if (Output::needsItsThread(open))
        o.changed.notify_all();
}

void SdlCuePlayer::reopenIfClosed(Output& o, Clock::time_point now) {
    // Closed after silence, or closing right now: open it again; none
    // to be had last time: try again once a while has passed.
    const bool retry = o.device == Output::Device::Missing && now >= o.retryAt;
    if (retry)
        o.device = Output::Device::Closed;
    const bool closed = o.device == Output::Device::Closed || o.device == Output::Device::Closing;
    if (closed && !o.wantOpen && o.tried)
        o.wantOpen = true;
}

void SdlCuePlayer::loadGuideSounds(std::string_view soundDir) {
    const sdl::Api* sdl = sdl::api();
    if (sdl == nullptr)
        return;
    for (GuideSound g : kGuideSounds) {
        const std::string path = std::string(soundDir) + std::string(guideFileName(g));
        std::vector<std::int16_t> frames;
        try {
            const std::shared_ptr<const Sound> sound =
                decode(*sdl, path, readFile(path), setup_.soundBudgetSeconds);
            frames.resize(sound->bytes.size() / sizeof(std::int16_t));
            std::memcpy(frames.data(), sound->bytes.data(), frames.size() * sizeof(std::int16_t));
        } catch (const CueError&) {
            // A sound to walk by that cannot be read is not heard; the game
            // plays on as it would without the guide.
            continue;
        }
        const std::lock_guard guard(output_->lock);
        output_->guide.setSound(g, std::move(frames));
    }
}

void SdlCuePlayer::playGuide(GuideSound sound, double pan, double rate) {
    Output& o = *output_;
    {
        const std::lock_guard guard(o.lock);
        if (!o.guide.hasSound(sound))
            return;
    }
    prepareOutput();
    Output::OpenDevice open;
    {
        const std::lock_guard guard(o.lock);
        o.guide.start(sound, pan, rate);
        const auto now = setup_.clock();
        o.closeAt = std::max(o.closeAt, now + setup_.idleClose);
        reopenIfClosed(o, now);
        open = o.openNow();
    }
    if (Output::needsItsThread(open))
        o.changed.notify_all();
}

void SdlCuePlayer::setVolume(int percent) {
    const int clamped = std::clamp(percent, 0, 100);
    const std::lock_guard guard(output_->lock);
    output_->volume = clamped * SDL_MIX_MAXVOLUME / 100;
}

bool SdlCuePlayer::playing() const {
    const Output& o = *output_;
    const std::lock_guard guard(o.lock);
    if (!o.sounding() || o.device == Output::Device::Missing)
        return false;
    // Waiting for the output: sounding only while it may still start.
    return o.device == Output::Device::Open || o.clock() - o.askedAt <= o.lateStart;
}

long SdlCuePlayer::framesPlayed() const {
    const std::lock_guard guard(output_->lock);
    return static_cast<long>(output_->position / kFrameBytes);
}

bool SdlCuePlayer::outputOpen() const {
    const std::lock_guard guard(output_->lock);
    return output_->device == Output::Device::Open;
}

std::string SdlCuePlayer::driver() const {
    const std::lock_guard guard(output_->lock);
    return output_->device == Output::Device::Missing ? std::string() : output_->driver;
}

bool SdlCuePlayer::waitForOutput(std::chrono::milliseconds limit) const {
    std::unique_lock held(output_->lock);
    return output_->changed.wait_for(
        held, limit, [&] { return output_->tried && output_->device != Output::Device::Opening; });
}

bool SdlCuePlayer::waitForOutputClosed(std::chrono::milliseconds limit) const {
    std::unique_lock held(output_->lock);
    return output_->changed.wait_for(held, limit, [&] {
        return output_->device == Output::Device::Closed ||
               output_->device == Output::Device::Missing;
    });
}

void SdlCuePlayer::checkIdle() {
    output_->changed.notify_all();
}

} // namespace mrkuz
