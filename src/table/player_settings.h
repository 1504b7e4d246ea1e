#pragma once

#include "platform/device/settings_store.h"

/// The player's two lasting choices, as the settings store holds them.
namespace rummy {

inline constexpr const char* kSoundSetting = "Sound";
inline constexpr const char* kVibrationSetting = "Vaibrate";
inline constexpr const char* kSettingOn = "ON";
inline constexpr const char* kSettingOff = "OFF";

inline bool isOn(const platform::SettingsStore& settings, const char* key) {
    return settings.get(key) == kSettingOn;
}

}  // namespace rummy
