#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// What a scene asks of the screen.
struct ScreenSettings {
    bool neverSleeps = false;
    int targetFrameRate = 60;
};

/// The phone, or whatever stands in its place.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string name() const = 0;
    /// The same on every run.
    virtual std::string uniqueIdentifier() const = 0;
    virtual bool isReachable() const = 0;
    /// Seconds on a clock that never jumps.
    virtual double monotonicTime() const = 0;

    /// Where the app is installed.
    virtual std::filesystem::path dataPath() const = 0;
    /// Where the app keeps what must outlast a run.
    virtual std::filesystem::path persistentDataPath() const = 0;

    virtual void vibrate() = 0;
    virtual void turnToLandscape() = 0;
    virtual void configureScreen(const ScreenSettings& settings) = 0;
};

}  // namespace platform
