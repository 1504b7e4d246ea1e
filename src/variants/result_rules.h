#pragma once

#include "results/result_rules.h"

/// What each variant's boards, popups and menu are made with.
namespace rummy {

namespace PoolRummy {

extern const ResultRules kDealsResultRules;
extern const ResultRules kPoolResultRules;

}  // namespace PoolRummy

namespace PointRummy {

extern const MenuRules kPointsMenuRules;

}  // namespace PointRummy

}  // namespace rummy
