#include "platform/audio/sdl_audio.h"

#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
/// Enough for a deal, whose card sounds overlap.
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

SDL_RWops* streamOf(const Clip& clip) {
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
}

void logFailure(const Clip& clip) {
    log::error("Audio || Cannot play {} || {}", clip.name, Mix_GetError());
}

class SilentAudio : public Audio {
public:
    void playMusic(const ClipRef&) override {}
    void stopMusic() override {}
    void playOneShot(const ClipRef&) override {}
    void setPaused(bool) override {}
};

/// Takes over an open mixer, and closes it.
class MixerAudio : public Audio {
public:
    MixerAudio() { Mix_AllocateChannels(kEffectChannels); }

    ~MixerAudio() override {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const ClipRef& clip) override {
        stopMusic();
        musicClip = clip;
        music.reset(Mix_LoadMUS_RW(streamOf(*clip), SDL_TRUE));
        if (!music || Mix_PlayMusic(music.get(), kForever) != 0) logFailure(*clip);
        if (paused) Mix_PauseMusic();
    }

    void stopMusic() override { music.reset(); }

    void playOneShot(const ClipRef& clip) override {
        if (paused) return;
        if (Mix_Chunk* effect = decoded(clip)) Mix_PlayChannel(kAnyChannel, effect, 0);
    }

    void setPaused(bool value) override {
        paused = value;
        if (paused) {
            Mix_Pause(kEveryChannel);
            Mix_PauseMusic();
        } else {
            Mix_Resume(kEveryChannel);
            Mix_ResumeMusic();
        }
    }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    Mix_Chunk* decoded(const ClipRef& clip) {
        const auto [entry, isNew] = effects.try_emplace(clip->name);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV_RW(streamOf(*clip), SDL_TRUE));
            if (!entry->second) logFailure(*clip);
        }
        return entry->second.get();
    }

    /// Music is decoded as it plays, so its bytes must stay.
    ClipRef musicClip;
    std::unique_ptr<Mix_Music, Free> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
    bool paused = false;
};

}  // namespace

std::unique_ptr<Audio> makeSdlAudio() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        return std::make_unique<MixerAudio>();
    }
    log::info("Audio || No audio device, so no sound || {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
}

}  // namespace platform
