#pragma once

#include "platform/scene/scene.h"
#include "table/game_state.h"
#include "table/table_rules.h"

namespace rummy {

/// The buttons beside the hand, and the rules for when each is offered. What they do is the hand's affair.
class ActionBar {
public:
    ActionBar(platform::Scene& scene, const GameState& state, const DeckRules& rules);

    void SetGroupButton();
    void SetSortButton();
    void SetDiscardAndFinishButton();
    void SetDropButton(bool isYourTurn);
    /// Applies the rules that depend on the selection once its cards have had a moment to move.
    void followSelectionSoon();

    /// Only a variant that can switch tables has the button; elsewhere these do nothing.
    void showSwitchTable(bool shown);
    void allowSwitchTable(bool allowed);

    void hideButtons();

    const platform::NodeRef allButtonHolder;
    const platform::NodeRef sortButton;
    const platform::NodeRef groupButton;
    const platform::NodeRef descardButton;
    const platform::NodeRef finishButton;
    const platform::NodeRef dropButton;
    const platform::NodeRef declairButton;

private:
    int cardsInHand() const;

    const GameState& state;
    const DeckRules& rules;
    platform::NodeRef my13CardHolder;
    platform::NodeRef finishCardHolder;
    platform::NodeRef dropYesButton;
    platform::NodeRef switchTableButton;
    platform::Timers timers;
};

}  // namespace rummy
