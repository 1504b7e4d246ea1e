#pragma once

#include <memory>
#include <string_view>

#include "launcher/orvin_game_manager.h"
#include "platform/scene/scene.h"
#include "platform/services.h"

namespace rummy {

/// The components of one variant, wired to its scene. The module owns it, and everything it was made from
/// outlives it.
class Game {
public:
    virtual ~Game() = default;

    /// The app has gone to the background, or come back.
    virtual void onPause(bool paused) = 0;
};

/// Wires and starts the variant of that scene. Throws if there is none, or the scene lacks what it needs.
std::unique_ptr<Game> makeGame(std::string_view sceneName, platform::Scene& scene,
                               platform::Services& services, OrvinSDK::OrvinGameManager& launcher,
                               bool gameRunOnSDK);

}  // namespace rummy
