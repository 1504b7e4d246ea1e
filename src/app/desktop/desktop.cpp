/*
 * Runs the module in real time on backends made here, with the launch configuration coming from a
 * host's input or, for a standalone scene, from JSON text built here. A program's loop calls
 * `frame`, draws the stage, then calls `waitForFrame`, until `isFinished`; `exitStatus` then tells
 * whether the launcher met a problem. The time of the last frame and the time the next is due are
 * kept apart, so game time follows the clock even when a frame is late.
 */
#include "app/desktop/desktop.h"

#include <cstdlib>
#include <iostream>
#include <thread>
#include <utility>

#include <malloc.h>
#include <nlohmann/json.hpp>

#include "platform/net/network.h"

namespace rummy {
namespace {

// 262,144 bytes. A block this large gets its own mapping, which goes back to the system when it is
// freed.
constexpr int kLargeBlock = 256 << 10;

/// What a host would say, for a run that has none. The lobby picker fills in the table.
std::string configurationWithoutHost(const DesktopOptions& options, const platform::Device& device) {
    const nlohmann::json data{{"gameData",
                               {{"assetsPath", device.dataPath() / "games.bundle"},
                                {"game", options.standaloneScene},
                                {"isLandscapeGame", true}}},
                              {"lobbyData",
                               {{"minPlayer", 2},
                                {"noOfPlayer", 2},
                                {"noOfRounds", 1},
                                {"entryFee", 10},
                                {"moneyMode", "Practice"},
                                {"isUseBot", true},
                                {"isSplit", true}}},
                              {"socketDetails", {{"hostURL", options.server}, {"portNumber", "0"}}}};
    return nlohmann::json{{"data", data}}.dump();
}

// These three override what the caller set. With "PoolRummy" as the scene the SDK flag is false
// and the splash is skipped; with no scene it is the reverse.
ModuleOptions completed(ModuleOptions moduleOptions, const DesktopOptions& options) {
    moduleOptions.screenSize = options.screenSize;
    moduleOptions.gameRunOnSDK = options.standaloneScene.empty();
    moduleOptions.skipsSplash = !moduleOptions.gameRunOnSDK;
    return moduleOptions;
}

}  // namespace

// Members are built in the order of the class, not of this list. The backends must precede
// `services`, which dereferences them, and the configuration must precede `host`, which reads it.
// The module comes after all of these, so it is destroyed while they still exist.
Desktop::Desktop(const DesktopOptions& options, std::istream& input,
                 std::unique_ptr<platform::Audio> loudspeaker, ModuleOptions moduleOptions)
    : device(options.dataFolder),
      settings(device.persistentDataPath()),
      audio(std::move(loudspeaker)),
      sockets(platform::makeSocketFactory()),
      http(platform::makeHttpClient()),
      standaloneConfiguration(configurationWithoutHost(options, device)),
      host(options.standaloneScene.empty() ? OrvinSDK::DesktopHost(options.configFile, input, std::cout)
                                           : OrvinSDK::DesktopHost("-", standaloneConfiguration, std::cout)),
      ownModule(services, host, completed(std::move(moduleOptions), options)) {
    // Has to wait for the body, since the address comes from the configuration held by the
    // launcher inside `ownModule`.
    device.setServerAddress(ownModule.launcher().sdkConfig.data.socketDetails.hostURL);
}

void Desktop::waitForFrame() {
    // A rate of 60 gives about 16.7 ms. Zero or less counts as 1, which avoids dividing by zero.
    const auto interval =
        Clock::duration(std::chrono::seconds(1)) / std::max(device.screenSettings().targetFrameRate, 1);
    // Counting from the last due time keeps oversleeping from adding up. After a long frame the
    // due time moves up to now, so there is no burst to catch up: due at 100 with a step of 16, it
    // is 116 at time 105, but 140 at time 140.
    nextFrame = std::max(nextFrame + interval, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

double Desktop::frame(double speed) {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count() * speed;
    ownModule.frame(seconds);

    const std::string& problem = ownModule.launcher().problem();
    // The flag is set only once there is a problem, so a lasting one is printed a single time.
    if (!problem.empty() && !std::exchange(hasReportedProblem, true)) std::cerr << problem << '\n';
    return seconds;
}

int Desktop::exitStatus() {
    return ownModule.launcher().problem().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int runProgram(const std::function<int()>& body) {
    // Left to itself, the allocator raises this limit and then keeps every picture that was freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    try {
        return body();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace rummy
