#pragma once

#include "hand/all_button_controller.h"
#include "hand/card_answers.h"
#include "hand/card_controller.h"
#include "hand/toss.h"

namespace rummy {

/// The player's hand and all that acts on it, wired to a scene and a table.
class Hand {
    HandCallbacks callbacks;

public:
    Hand(platform::Scene& scene, Table& table, Requests& requests, const HandRules& rules,
         HandCallbacks handCallbacks);

    /// Takes the hand and the toss cards off the table.
    void ResetAllGame();

    CardControler cards;
    Toss toss;
    AllButtonController buttons;
    CardAnswers answers;
};

}  // namespace rummy
