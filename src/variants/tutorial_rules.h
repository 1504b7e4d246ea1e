#pragma once

#include "tutorial/tutorial_rules.h"

/// What each variant's tutorial is made with.
namespace rummy {

namespace PoolRummy {

/// For Deals too.
extern const TutorialRules kTutorialRules;

}  // namespace PoolRummy

namespace PointRummy {

extern const TutorialRules kTutorialRules;

}  // namespace PointRummy

}  // namespace rummy
