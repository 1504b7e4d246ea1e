#pragma once

#include "flow/game_manager.h"
#include "hand/hand_rules.h"
#include "protocol/dialect.h"
#include "table/table_rules.h"
#include "tutorial/tutorial_rules.h"

namespace rummy {

/// What a variant's table, hand, flow and tutorial are made with.
struct Rules {
    Dialect dialect = Dialect::Pool;
    TableRules table;
    HandRules hand;
    FlowRules flow;
    TutorialRules tutorial;
};

namespace DealRummy {
Rules rules();
}

namespace PoolRummy {
Rules rules();
}

namespace PointRummy {
Rules rules();
}

}  // namespace rummy
