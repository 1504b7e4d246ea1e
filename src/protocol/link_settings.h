#pragma once

#include <array>
#include <string>

namespace rummy {

/// What the scene, and the way the module was started, say about the link.
struct LinkSettings {
    /// False in a standalone run, where the lobby picker stands in for the host.
    bool gameRunOnSDK = true;

    /// Ascending round trips in milliseconds, at which the network icon changes.
    std::array<int, 5> PongTimer{};
    bool checkInternetWithAPI = false;
    bool checkInternetWithHeartBeat = false;
    std::string pingUrlForInternet;

    std::string logFileName;
    /// A device of this name or identifier writes no log file.
    std::string developmentDeviceName;
    std::string developmentDeviceId;

    /// For the standalone sign-up of Points.
    std::string defaultProfilePic;
    std::string testMobileNumber;
};

}  // namespace rummy
