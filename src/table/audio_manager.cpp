/*
 * Plays the table's sounds and reads the sound setting anew whenever one is asked for. A short
 * sound is skipped while sound is off, but music is remembered as wanted, so followSoundSetting
 * can start it later.
 */
#include "table/audio_manager.h"

#include "table/player_settings.h"

namespace rummy {
namespace {

constexpr int kDealingPlays = 17;
constexpr double kDealingStep = 0.1;

}  // namespace

AudioManager::AudioManager(const platform::Scene& scene, const platform::Services& services,
                           bool dealSoundRestarts)
    : audio(services.audio),
      settings(services.settings),
      dealSoundRestarts(dealSoundRestarts),
      backClip(scene.values("audio").clip("backClip")),
      cardMove(scene.values("audio").clip("cardMove")),
      userTurnReminder(scene.values("audio").clip("userTurnReminder")),
      timers(scene.scheduler()) {}

void AudioManager::BackGroundAudio() {
    isMusicWanted = true;
    if (isSoundOn()) audio.playMusic(backClip);
}

void AudioManager::CardDistributeAudio() {
    // Where dealSoundRestarts is set, a series still running is cut off first, even with sound
    // off.
    if (dealSoundRestarts) timers.stop("CardDistributeAudio");
    if (isSoundOn()) timers.start("CardDistributeAudio", dealingSeries());
}

void AudioManager::CardMovement() {
    if (isSoundOn()) audio.playOneShot(cardMove);
}

void AudioManager::UserTurnReminder() {
    if (isSoundOn()) audio.playOneShot(userTurnReminder);
}

void AudioManager::followSoundSetting() {
    if (!isSoundOn()) {
        audio.stopMusic();
    } else if (isMusicWanted) {
        BackGroundAudio();
    }
}

bool AudioManager::isSoundOn() const {
    return isOn(settings, kSoundSetting);
}

// The 17 plays at steps of 0.1 seconds last about 1.7 seconds.
platform::Routine AudioManager::dealingSeries() {
    for (int play = 0; play < kDealingPlays; ++play) {
        audio.playOneShot(cardMove);
        co_await platform::Wait{kDealingStep};
    }
}

}  // namespace rummy
