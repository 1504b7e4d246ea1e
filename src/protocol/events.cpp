/*
 * Picks the event names for a variant: Points has its own enumeration, while Pool takes the Deals
 * list without NEW_GAME_START.
 */
#include "protocol/events.h"

namespace rummy {

std::vector<std::string_view> eventNames(Dialect dialect) {
    using PoolRummy::PoolRummyCustomEvents;
    if (dialect == Dialect::Points) return namesOf<PointRummy::PointsRummyEvents>();

    auto names = namesOf<PoolRummyCustomEvents>();
    if (dialect == Dialect::Pool) std::erase(names, nameOf(PoolRummyCustomEvents::NEW_GAME_START));
    return names;
}

}  // namespace rummy
