/*
 * Highlights groups of the hand while a hint speaks of them. GlowGenerator lifts the group's label
 * and cards through the shared spotlight and puts a pulsing glow behind them. It may be called for
 * several groups in turn, and the nodes it touched are remembered until DestroyGlow undoes them
 * all at once.
 */
#include "tutorial/group_glows.h"

#include "platform/log.h"

namespace rummy {
namespace {

namespace log = platform::log;

/// How much wider and higher than its group a glow is.
constexpr float kGlowSpread = 105;
constexpr float kFaintAlpha = 0.5F;
constexpr float kFadeSeconds = 1;

}  // namespace

GroupGlows::GroupGlows(const platform::Scene& scene, const CardControler& hand, const GameState& state,
                       Spotlight& spotlight, const GlowRules& rules)
    : hand(hand),
      state(state),
      spotlight(spotlight),
      rules(rules),
      greenGlowPreFeb(scene.prefab("greenGlowPreFeb")),
      timers(scene.scheduler()) {}

void GroupGlows::GlowGenerator(std::size_t group) {
    if (rules.logsGroup) log::info("GlowGenerator  || => {}", group);
    // An index past the last group throws here, before anything is lifted.
    const GroupList& list = hand.GroupLists().at(group);
    lift(list.label, Lift::High);
    for (const auto& card : list.group) {
        log::info("GlowGenerator => {}", card->identifier());
        lift(card->node, Lift::Middle);
    }

    const auto glow = glows.emplace_back(hand.my13CardHolder->instantiate(greenGlowPreFeb));
    // First among the holder's children, so the cards are drawn over it.
    glow->setSiblingIndex(0);
    glow->position = {list.groupTypePos, 0};
    // A group 300 wide gets a glow 405 wide. The height is that of a card at its present scale,
    // plus the same 105.
    glow->size = {list.groupTypeWidth + kGlowSpread, state.cardScale * kCardSize.y + kGlowSpread};
    // Not entered in `lifted`, because the glow is destroyed later and needs no lowering.
    if (rules.isLifted) spotlight.lift(glow, Lift::Low);
    timers.start("GlowAnimetion", GlowAnimetion(glow));
}

void GroupGlows::DestroyGlow() {
    // The pulses stop before their nodes are destroyed. Both lists are emptied by the exchange, so
    // a second call finds nothing to do.
    timers.stopAll();
    for (const auto& glow : std::exchange(glows, {})) glow.destroy();
    for (const auto& node : std::exchange(lifted, {})) spotlight.lower(node);
}

void GroupGlows::lift(const platform::NodeRef& node, Lift height) {
    spotlight.lift(node, height);
    lifted.push_back(node);
}

// Fades to half in one second and back in the next, without end. The node reference is taken by
// value so that it lives in the routine.
platform::Routine GroupGlows::GlowAnimetion(platform::NodeRef glow) {
    for (bool fadesOut = true;; fadesOut = !fadesOut) {
        platform::tween::fade(*glow, fadesOut ? kFaintAlpha : 1, kFadeSeconds);
        co_await platform::Wait{kFadeSeconds};
    }
}

}  // namespace rummy
