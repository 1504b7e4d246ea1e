#pragma once

#include "flow/points_game_manager.h"
#include "results/points_results.h"
#include "table/lobby_picker.h"
#include "variants/variant_game.h"

namespace rummy::PointRummy {

/// The scene of Points.
class PointsGame final : public VariantGame {
public:
    explicit PointsGame(const Launch& launch);

private:
    rummy::GameManager& flow() override { return manager; }
    void resetForNewLink() override { manager.ResetGame(); }
    /// The link goes with the pause, so the loader must stay until the next rejoin.
    void paused() override { manager.cancelClosedLoaderAfterRejoin(); }
    void addRoutes() override;

    /// Static, because it runs before the game it calls back has been built.
    static HandCallbacks handCallbacks(PointsGame* game);
    ResultCallbacks resultCallbacks();
    void showFatalPopup(const std::string& message, bool isReset);
    void addSeatingRoutes();
    void addRoundRoutes();
    void addResultRoutes();
    void startServerTurn(const UserTurnStartedRecievedData& turn);

    Results results;
    LoadingScreen lobby;
    GameManager manager;
};

}  // namespace rummy::PointRummy
