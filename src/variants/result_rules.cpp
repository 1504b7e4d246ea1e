/*
 * Gives the fixed values by which the variants' menus differ, and for Deals and Pool those of the
 * score board and the split popup too.
 */
#include "variants/result_rules.h"

namespace rummy {

// `npos` is the largest value its type can hold, so no offer name is longer than that; Pool sets 7
// instead.
const PoolRummy::ResultRules PoolRummy::kDealsResultRules{
    .menu = {.showsWholeTableId = false, .quotesPoolFigures = false},
    .board = {.logName = "DealRummy_ScoreBoard",
              .beforeNumber = " ",
              .serverOffersLeave = true,
              .knowsDraw = true,
              .declaredIsLoss = false},
    .split = {.offerNameLength = std::string_view::npos, .countsDownTo = 0},
    .resetClosesClientToast = false,
};

const PoolRummy::ResultRules PoolRummy::kPoolResultRules{
    .menu = {.showsWholeTableId = false, .quotesPoolFigures = true},
    .board = {.logName = "PoolRummy_ScoreBoard",
              .beforeNumber = "",
              .serverOffersLeave = false,
              .knowsDraw = false,
              .declaredIsLoss = true},
    .split = {.offerNameLength = 7, .countsDownTo = 1},
    .resetClosesClientToast = true,
};

const MenuRules PointRummy::kPointsMenuRules{.showsWholeTableId = true, .quotesPoolFigures = false};

}  // namespace rummy
