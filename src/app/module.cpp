/*
 * Shows the launcher's scene on the stage, and makes a game whenever the launcher calls back
 * through `wire`. The network is polled from within the stage's frame, or directly during a pause,
 * when the stage stands still and pointer input is dropped.
 */
#include "app/module.h"

#include <utility>

#include "app/launcher_bundle.h"
#include "platform/guarded.h"
#include "platform/scene/bundle.h"

namespace rummy {

using platform::guarded;

// `startLauncher` uses the services, the options and the stage, so all three must be initialized
// before `ownLauncher`.
Module::Module(platform::Services& services, OrvinSDK::HostBridge& host, ModuleOptions options)
    : services(services),
      options(std::move(options)),
      ownStage(this->options.screenSize),
      ownLauncher(startLauncher(host)) {}

OrvinSDK::OrvinGameManager Module::startLauncher(OrvinSDK::HostBridge& host) {
    const auto bundle = std::make_shared<platform::Bundle>(platform::Archive(launcherBundleBytes()));
    ownStage.show(std::make_unique<platform::Scene>(ownStage, bundle, "Launcher"));
    return {ownStage,
            services.device,
            host,
            {.wire = [this](platform::Scene& scene) { wire(scene); }, .skipsSplash = options.skipsSplash}};
}

void Module::wire(platform::Scene& scene) {
    ownGame = options.gameMaker(scene.name(), scene, services, ownLauncher, options.gameRunOnSDK);
}

void Module::frame(double seconds) {
    // The socket that the pause closed has still to take its leave of the server.
    if (paused) return pollNetwork();
    ownStage.frame(seconds, [this] { pollNetwork(); });
}

void Module::pollNetwork() {
    guarded("socket", [this] { services.sockets.poll(); });
    guarded("HTTP", [this] { services.http.poll(); });
}

void Module::pointer(platform::PointerInput input) {
    if (!paused) ownStage.post(input);
}

void Module::setPaused(bool value) {
    // Repeating the present state does nothing, so the sound and the game hear of each change
    // once.
    if (std::exchange(paused, value) == value) return;
    ownStage.cancelInput();
    services.audio.setPaused(paused);
    // There is no game until a scene has been wired.
    if (ownGame) guarded("pause", [this] { ownGame->onPause(paused); });
}

}  // namespace rummy
