/*
 * Decides which buttons beside the hand can be seen, from the counts in the shared game state and
 * the number of cards lying in the hand's node. Nothing here watches those values, so the rules
 * have to be run again after a change. followSelectionSoon does this for the group, discard and
 * finish buttons after a short delay.
 */
#include "table/action_bar.h"

#include <algorithm>

#include "platform/log.h"
#include "protocol/log_line.h"

namespace rummy {
namespace {

namespace log = platform::log;

constexpr double kSelectionDelay = 0.1;

}  // namespace

ActionBar::ActionBar(platform::Scene& scene, const GameState& state, const DeckRules& rules)
    : allButtonHolder(scene.node("allButtonHolder")),
      sortButton(scene.node("sortButton")),
      groupButton(scene.node("groupButton")),
      descardButton(scene.node("descardButton")),
      finishButton(scene.node("finishButton")),
      dropButton(scene.node("dropButton")),
      declairButton(scene.node("declairButton")),
      state(state),
      rules(rules),
      my13CardHolder(scene.node("MyCards")),
      finishCardHolder(scene.node("finishCardHolder")),
      dropYesButton(scene.node("dropYesButton")),
      switchTableButton(rules.hasSwitchTable ? scene.node("switchTableButton") : platform::NodeRef()),
      timers(scene.scheduler()) {}

void ActionBar::SetGroupButton() {
    log::info("{} || SetGroupButton", rules.log.name);
    groupButton->active = state.selectCardCount > 1;
}

void ActionBar::SetSortButton() {
    logLine(rules.log.sortRule, state.groupCount);
    sortButton->active = state.groupCount == 1;
}

void ActionBar::SetDiscardAndFinishButton() {
    // One card above kHandSize means that the player has picked and not yet put a card away.
    const bool hasPicked = cardsInHand() == kHandSize + 1;
    // A single selected card is the one to discard or finish with; two or more offer only the
    // group button.
    const bool offered = hasPicked && state.selectCardCount == 1;
    logLine(rules.log.discardRule, cardsInHand(), state.selectCardCount);
    if (hasPicked) logLine(rules.log.discardRuleAfterPick, cardsInHand());
    if (offered) logLine(rules.log.discardOffered, state.selectCardCount);

    descardButton->active = offered;
    finishButton->active = offered;
}

void ActionBar::SetDropButton(bool isYourTurn) {
    // At a table size that the rules do not list, the drop buttons keep the state they had.
    if (std::ranges::count(rules.dropTableSizes, state.maxPlayerCount) == 0) return;

    logLine(rules.log.dropTableSize, state.maxPlayerCount);
    logLine(rules.log.dropRule, cardsInHand(), nameOf(state.poolTableState), nameOf(state.tableState));
    if (rules.dropsOnOwnTurnOnly) dropYesButton->active = isYourTurn;
    // The rule runs some time after a turn starts, and that turn's finish may have come by then.
    const bool isRoundEnding = state.isRoundEnding() || finishCardHolder->childCount() > 0;
    // Dropping is open only before the pick: with one card more than kHandSize the button goes
    // away.
    dropButton->active = !isRoundEnding && cardsInHand() == kHandSize;
}

void ActionBar::followSelectionSoon() {
    // The counts are read when the timer fires, not when it is set.
    timers.after("SetDiscardAndFinishButton", kSelectionDelay, [this] {
        SetGroupButton();
        SetDiscardAndFinishButton();
    });
}

void ActionBar::showSwitchTable(bool shown) {
    // The reference is empty in a variant without table switching.
    if (switchTableButton) switchTableButton->active = shown;
}

void ActionBar::allowSwitchTable(bool allowed) {
    if (switchTableButton) switchTableButton->setInteractable(allowed);
}

void ActionBar::hideButtons() {
    // The holder itself is left as it is, so a rule can later bring back a single button.
    for (const auto& button : allButtonHolder->children()) button->hide();
}

int ActionBar::cardsInHand() const {
    return static_cast<int>(cardsIn(*my13CardHolder).size());
}

}  // namespace rummy
