#pragma once

#include <optional>
#include <string_view>

#include "platform/device/device.h"

namespace platform {

/// True when the address's host is this machine: "localhost", 127.x.x.x or [::1].
bool isLoopbackAddress(std::string_view address);

/// A desktop in the phone's place. It has nothing to vibrate, and its window is landscape already.
class DesktopDevice : public Device {
public:
    /// An empty `dataFolder` means the user's own. The folder is made if it is missing.
    explicit DesktopDevice(const std::filesystem::path& dataFolder = {});

    std::string name() const override;
    std::string uniqueIdentifier() const override { return identifier; }
    /// Cheap enough to ask every frame.
    bool isReachable() const override;
    double monotonicTime() const override;
    std::filesystem::path dataPath() const override;
    std::filesystem::path persistentDataPath() const override { return folder; }
    void vibrate() override {}
    void turnToLandscape() override {}
    void configureScreen(const ScreenSettings& settings) override;

    /// A game server on loopback can be reached with no network at all.
    void setServerAddress(std::string_view address) { serverIsLocal = isLoopbackAddress(address); }
    /// From now on `isReachable` says this, whatever the network does.
    void forceReachable(bool reachable) { forcedReachable = reachable; }
    /// What the scene last asked of the screen, for the frame loop to follow.
    const ScreenSettings& screenSettings() const { return screen; }

private:
    std::filesystem::path folder;
    std::string identifier;
    ScreenSettings screen;
    bool serverIsLocal = false;
    std::optional<bool> forcedReachable;
    mutable bool hadNetwork = false;
    mutable double nextNetworkCheck = 0;
};

}  // namespace platform
