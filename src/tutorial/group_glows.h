#pragma once

#include <cstddef>
#include <vector>

#include "hand/card_controller.h"
#include "tutorial/spotlight.h"
#include "tutorial/tutorial_rules.h"

namespace rummy {

/// Singles groups of the hand out while a hint explains them: each is lifted, with a pulsing glow behind it.
class GroupGlows {
public:
    GroupGlows(const platform::Scene& scene, const CardControler& hand, const GameState& state,
               Spotlight& spotlight, const GlowRules& rules);

    /// Takes the group's place in the hand as it was last laid out.
    void GlowGenerator(std::size_t group);
    /// Ends every glow, and lowers its group.
    void DestroyGlow();

private:
    void lift(const platform::NodeRef& node, Lift height);
    static platform::Routine GlowAnimetion(platform::NodeRef glow);

    const CardControler& hand;
    const GameState& state;
    Spotlight& spotlight;
    const GlowRules& rules;
    const platform::Node& greenGlowPreFeb;
    std::vector<platform::NodeRef> glows;
    std::vector<platform::NodeRef> lifted;
    platform::Timers timers;
};

}  // namespace rummy
