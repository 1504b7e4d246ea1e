/*
 * Chooses a variant by its scene's name, constructs it, starts it and hands it over as a plain
 * Game. Deals and Pool share the PoolGame class and differ only in the Variant passed to it, while
 * Points has a class of its own.
 */
#include "variants/game.h"

#include <stdexcept>

#include <fmt/core.h>

#include "variants/link_rules.h"
#include "variants/points_game.h"
#include "variants/pool_game.h"
#include "variants/result_rules.h"

namespace rummy {
namespace {

using PoolRummy::PoolGame;

// The label puts the type first, so a dealType of 2 reads "2-Deal", whereas Pool's puts it last,
// as in "Pool-101".
PoolGame::Variant deals() {
    return {DealRummy::rules(), PoolRummy::kDealsResultRules, PoolRummy::kDealsLobbyRules,
            [](const PoolRummy::SignupResponse& player) { return fmt::format("{}-Deal", player.dealType); }};
}

PoolGame::Variant pool() {
    return {
        PoolRummy::rules(), PoolRummy::kPoolResultRules, PoolRummy::kPoolLobbyRules,
        [](const PoolRummy::SignupResponse& player) { return fmt::format("Pool-{}", player.gamePoolType); }};
}

// Names must match exactly, including case. An unknown one throws before a game is constructed.
std::unique_ptr<VariantGame> wire(std::string_view sceneName, const Launch& launch) {
    if (sceneName == "DealRummy") return std::make_unique<PoolGame>(launch, deals());
    if (sceneName == "PoolRummy") return std::make_unique<PoolGame>(launch, pool());
    if (sceneName == "PointRummy") return std::make_unique<PointRummy::PointsGame>(launch);
    throw std::runtime_error(fmt::format("No game is played in the scene {}", sceneName));
}

}  // namespace

std::unique_ptr<Game> makeGame(std::string_view sceneName, platform::Scene& scene,
                               platform::Services& services, OrvinSDK::OrvinGameManager& launcher,
                               bool gameRunOnSDK) {
    auto game = wire(sceneName, {scene, services, launcher, gameRunOnSDK});
    // Starting waits until the object is fully constructed. If it throws, the unique_ptr destroys
    // the game and the caller gets none.
    game->start();
    return game;
}

}  // namespace rummy
