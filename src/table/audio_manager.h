#pragma once

#include "platform/scene/scene.h"
#include "platform/services.h"

namespace rummy {

/// The table's sounds. None plays unless the player has sound switched on.
class AudioManager {
public:
    AudioManager(const platform::Scene& scene, const platform::Services& services, bool dealSoundRestarts);

    void BackGroundAudio();
    void CardDistributeAudio();
    void CardMovement();
    void UserTurnReminder();

    /// The music never ends by itself, so it must be told when the player switches sound off or on.
    void followSoundSetting();

private:
    bool isSoundOn() const;
    platform::Routine dealingSeries();

    platform::Audio& audio;
    const platform::SettingsStore& settings;
    bool dealSoundRestarts;
    bool isMusicWanted = false;
    platform::ClipRef backClip;
    platform::ClipRef cardMove;
    platform::ClipRef userTurnReminder;
    platform::Timers timers;
};

}  // namespace rummy
