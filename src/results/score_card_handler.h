#pragma once

#include <cstddef>

#include "platform/scene/scene.h"
#include "protocol/records/pool_result_records.h"
#include "protocol/requests.h"

namespace rummy::PoolRummy {

/// The score card: every round's scores so far, and their totals. The server works out every cell.
class ScoreCardHandler {
public:
    ScoreCardHandler(platform::Scene& scene, Requests& requests);

    /// Takes the place of whatever the card showed.
    void GetResponseScoreCard(const ScoreCardDataRecievedData& card);
    void CloseAndResetScoreCard();
    void ResetAllGame() { CloseAndResetScoreCard(); }

    const platform::NodeRef scoreCardButton;

private:
    void SetWidthOfScoreCard(int columns);

    platform::Values look;
    const platform::Node& ScoreCardUserScoreHolderPrefab;
    platform::NodeRef scoreCardCanvas;
    platform::NodeRef scoreCardBackGround;
    /// Its children are the rounds' rows, and a row's children are its cells.
    platform::NodeRef scoreCardContent;
    platform::NodeRef headerData;
    platform::NodeRef footerData;
};

}  // namespace rummy::PoolRummy
