#pragma once

#include <string_view>

#include "platform/log.h"

/// The table's log lines that differ between the variants, as formats for `logLine`. A variant leaves out
/// those it does not write.
namespace rummy {

struct SeatLogLines {
    /// What the lines that every variant has call a seat view.
    std::string_view name;
    std::string_view layOut;
    /// Written for each seat of a layout whose size is within the two numbers.
    std::string_view tossSlot;
    int tossSlotFromSeats = 0;
    int tossSlotToSeats = 0;
    std::string_view score;
    std::string_view fillFailed;
    platform::log::Level noAvatarLevel = platform::log::Level::Info;
    std::string_view avatarFailed;
    /// Takes the download's size and the picture's name.
    std::string_view avatarMade;
    std::string_view avatarShown;
    std::string_view ringTotal;
    /// Takes the status as it was sent, and the word shown for it.
    std::string_view status;
    std::string_view normalView;
    /// Takes the names of the view and of its chips, and where they are.
    std::string_view chipsPutAway;
};

struct DeckLogLines {
    /// What the lines that every variant has call the table view.
    std::string_view name;
    std::string_view decksShown;
    std::string_view closedDeckSize;
    std::string_view sortRule;
    /// Takes the cards in hand, and those selected.
    std::string_view discardRule;
    std::string_view discardRuleAfterPick;
    std::string_view discardOffered;
    std::string_view dropTableSize;
    /// Takes the cards in hand, `poolTableState` and `tableState`.
    std::string_view dropRule;
};

}  // namespace rummy
