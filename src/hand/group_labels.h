#pragma once

#include <vector>

#include "hand/hand_rules.h"
#include "platform/scene/scene.h"
#include "protocol/records/card_records.h"

namespace rummy {

/// The labels that give the server's verdict on each group of the hand. Their holder owns them.
class GroupLabels {
public:
    GroupLabels(const platform::Scene& scene, const LayoutRules& rules);

    /// No group is valid in a hand that has no pure sequence.
    platform::NodeRef add(const Card& group, bool handHasPureSequence, float x, float width);
    void dim();
    void clear() { groupTypeGamobjectHolder->destroyChildren(); }

    const platform::NodeRef groupTypeGamobjectHolder;

private:
    const LayoutRules& rules;
    const platform::Node& groupTypePreFab;
    platform::SpriteRef valid;
    platform::SpriteRef inValid;
    platform::SpriteRef bgValid;
    platform::SpriteRef bgInValid;
};

}  // namespace rummy
