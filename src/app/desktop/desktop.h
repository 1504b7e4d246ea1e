#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>

#include "app/desktop/options.h"
#include "app/module.h"
#include "launcher/desktop_host.h"
#include "platform/device/desktop_device.h"
#include "platform/device/file_settings_store.h"

namespace rummy {

/// The module on the desktop's real backends and clock, all of which this owns. The window is the program's.
class Desktop {
public:
    /// `input` stands for standard input, and outlives this.
    Desktop(const DesktopOptions& options, std::istream& input, std::unique_ptr<platform::Audio> loudspeaker,
            ModuleOptions moduleOptions = {});

    /// Sleeps until a frame is due at the rate that the scene asked for.
    void waitForFrame();
    /// Runs a frame of the time that has passed, times `speed`. Gives that length.
    double frame(double speed = 1);

    /// Whether the result has gone to the host.
    bool isFinished() const { return host.isFinished(); }
    int exitStatus();

    Module& module() { return ownModule; }
    void forceReachable(bool reachable) { device.forceReachable(reachable); }

private:
    using Clock = std::chrono::steady_clock;

    platform::DesktopDevice device;
    platform::FileSettingsStore settings;
    std::unique_ptr<platform::Audio> audio;
    std::unique_ptr<platform::SocketFactory> sockets;
    std::unique_ptr<platform::HttpClient> http;
    platform::Services services{device, settings, *audio, *sockets, *http};
    std::istringstream standaloneConfiguration;
    OrvinSDK::DesktopHost host;
    Module ownModule;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    bool hasReportedProblem = false;
};

/// Runs a program's body. What it throws is said on standard error, and is a failure.
int runProgram(const std::function<int()>& body);

}  // namespace rummy
