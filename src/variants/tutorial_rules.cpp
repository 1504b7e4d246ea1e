/*
 * Holds the names, hint texts and effects of the practice match for each variant. Both sets of
 * hints come from one shared list, in which a variant replaces single texts by number.
 */
#include "variants/tutorial_rules.h"

namespace rummy {
namespace {

using HintTexts = std::map<int, std::string_view>;

/// The hints that every variant starts from, with a variant's own in their place.
HintTexts hintsWith(HintTexts own) {
    // `insert` skips a number that is already in the map, which is what lets a variant's own text
    // win; assigning would overwrite it. The texts are views, so they must be literals or
    // otherwise outlive the map. The list has no number 9.
    own.insert({
        {1, "Welcome to Rummy Game!"},
        {2, "Let's play a practice match before you Join a real game!"},
        {3, "Sort Button helps to arrange your cards easliy!"},
        {4, "Pick a card from the colsed deck."},
        {5, "Select  H 10"},
        {6, "Click on the discard button to discard card!"},
        {7, "Wait for your next turn"},
        {8, "Pick a card from the open deck"},
        {10, "Select cards H 4"},
        {11, "Click on finish button to Finish game"},
        {12, "Great!you have a rummy!"},
        {13, "With pure sequence (consecutive cards of the same suit)"},
        {14, "And 1 Impure sequence (A joker is used)"},
        {15, "One Set (Same number of deifferent suit, a joker can be use)"},
        {16, "You have finished, tap to declare."},
        {17, "Congratulations, You Won!"},
    });
    return own;
}

}  // namespace

const TutorialRules PoolRummy::kTutorialRules{
    .logTag = "Zelbo_FTUE",
    .ownName = "TARVO",
    .opponentName = "MELKA",
    .writesScore = true,
    .hints = {.texts = hintsWith({}), .heartGap = 8, .slidesIn = true},
    .glow = {.isLifted = true, .logsGroup = true},
};

// Hints 5, 12 and 13 replace the shared ones, and the other thirteen come from `hintsWith`.
const TutorialRules PointRummy::kTutorialRules{
    .logTag = "pointRummy_FTUE",
    .offlineLogLine = "is internet FTUE======",
    .ownName = "MELKA",
    .opponentName = "TARVO",
    .hints = {.texts = hintsWith({{5, "Select  H  10"},
                                  {12, "Great! you have a rummy!"},
                                  {13, "With pure sequence \n (consecutive cards of the same suit)"}}),
              .secondsPerCharacter = 0.1,
              .heartGap = 5},
};

}  // namespace rummy
