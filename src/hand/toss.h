#pragma once

#include <string>
#include <vector>

#include "hand/hand_callbacks.h"
#include "hand/hand_rules.h"
#include "protocol/records/table_records.h"
#include "table/table.h"

namespace rummy {

/// The toss for the first turn: a card flies to each seat and is turned, and the winner's is marked out.
class Toss {
public:
    Toss(platform::Scene& scene, Table& table, const TossRules& rules, const HandCallbacks& callbacks);

    void SetTossCardAnimation(const TossCardEventRecievedData& toss);
    /// Stops the toss and takes its cards off the table.
    void TossCardDestroyImmediate();

private:
    platform::Routine throwCards(TossCardEventRecievedData toss);
    platform::Routine TossCardAnime(platform::NodeRef anchor, TossCardArr entry);
    void TossCardWinner(const TossWinnerData& winner);
    void destroyCards();

    Table& table;
    const TossRules& rules;
    const HandCallbacks& callbacks;
    TossTimes times;
    std::vector<CardRef> tossCardList;
    platform::Timers timers;
};

}  // namespace rummy
