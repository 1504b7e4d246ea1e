#pragma once

#include <functional>
#include <memory>

#include "launcher/orvin_game_manager.h"
#include "platform/scene/stage.h"
#include "platform/services.h"
#include "variants/game.h"

namespace rummy {

struct ModuleOptions {
    /// In pixels.
    platform::Vec2 screenSize{1920, 1080};
    /// False in a standalone run, which has the lobby picker.
    bool gameRunOnSDK = true;
    bool skipsSplash = false;
    /// May give no game, which leaves the scene as the bundle has it.
    std::function<decltype(makeGame)> gameMaker = makeGame;
};

/// The whole game module, with no window and no clock of its own: a program or a test gives it time and
/// input, and draws its stage if it cares to. It owns the stage, the launcher and the game. The services and
/// the host outlive it.
class Module {
public:
    Module(platform::Services& services, OrvinSDK::HostBridge& host, ModuleOptions options = {});

    /// Lets `seconds` pass. A handler that throws is logged as an error, and the frame goes on.
    void frame(double seconds);
    /// Takes effect in the next frame.
    void pointer(platform::PointerInput input);
    /// While the module is paused no time passes and no input is taken.
    void setPaused(bool value);
    bool isPaused() const { return paused; }

    platform::Stage& stage() { return ownStage; }
    /// The launcher's until the game's opens.
    platform::Scene& scene() const { return ownStage.scene(); }
    OrvinSDK::OrvinGameManager& launcher() { return ownLauncher; }
    /// None until its scene opens.
    Game* game() const { return ownGame.get(); }

private:
    OrvinSDK::OrvinGameManager startLauncher(OrvinSDK::HostBridge& host);
    void wire(platform::Scene& scene);
    void pollNetwork();

    platform::Services& services;
    ModuleOptions options;
    platform::Stage ownStage;
    OrvinSDK::OrvinGameManager ownLauncher;
    std::unique_ptr<Game> ownGame;
    bool paused = false;
};

}  // namespace rummy
