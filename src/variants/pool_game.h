#pragma once

#include "flow/pool_game_manager.h"
#include "results/pool_results.h"
#include "table/lobby_picker.h"
#include "variants/variant_game.h"

namespace rummy::PoolRummy {

/// The scene of Deals or of Pool. The two have the same components and differ in their rules.
class PoolGame final : public VariantGame {
public:
    struct Variant {
        Rules rules;
        const ResultRules& results;
        const LobbyRules& lobby;
        GameManager::GameTypeText describeGame;
    };

    PoolGame(const Launch& launch, const Variant& variant);

private:
    rummy::GameManager& flow() override { return manager; }
    void resetForNewLink() override { manager.startAfresh(); }
    void paused() override;
    void addRoutes() override;

    /// Static, because it runs before the game it calls back has been built.
    static HandCallbacks handCallbacks(PoolGame* game);
    ResultCallbacks resultCallbacks();
    void addSeatingRoutes();
    void addRoundRoutes();
    void addResultRoutes();
    void startNewGame(const NewGameStartEventRecievedData& newGame);

    Results results;
    LobySelectionHandler lobby;
    GameManager manager;
};

}  // namespace rummy::PoolRummy
