#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "table/table_log_lines.h"

/// What sets one variant's table apart from another's. Times are seconds.
namespace rummy {

struct SeatRules {
    /// The numbers of seats that can be laid out.
    std::vector<int> tableSizes;
    SeatLogLines log;
    bool showsScore = false;
    /// Whether a seat whose player has no name says so, or shows no name at all.
    bool showsNamePlaceholder = false;
    /// The word shown for a status. Any other status is shown as it was sent.
    std::map<std::string_view, std::string_view> statusWords;
    /// How large the own seat grows while it declares.
    float declaringScale = 1;
    /// Whether a declaration's ring is measured against a turn's time, or against a fixed one.
    bool declaresOnTurnTime = false;
    bool declaringHidesStatus = false;
    /// Whether a seat that is shown normally also loses its dimmer.
    bool normalViewClearsDimmer = false;
    /// Whether boot chips fly to the pot's node, or to the middle of the screen.
    bool chipsFlyToPot = false;
    float chipsSwell = 1;
    float ownChipsOffset = 0;
};

struct DeckRules {
    DeckLogLines log;
    /// The end of the server's lists at which the open pile's top card stands.
    bool topCardFirst = false;
    /// Whether a rebuilt pile has an object for every card, or for the top two.
    bool buildsWholePile = false;
    /// The table sizes at which a player may drop out.
    std::vector<int> dropTableSizes;
    /// Whether the drop confirmation offers its Yes on the own turn alone.
    bool dropsOnOwnTurnOnly = false;
    bool hasSwitchTable = false;
};

struct TableRules {
    SeatRules seat;
    DeckRules deck;
    /// A screen narrower than this, as width over height, is fitted by its width.
    float fitsWidthBelow = 1;
    /// Whether a new deal silences the sound of the one before.
    bool dealSoundRestarts = false;
    bool logsScreenShape = false;
};

}  // namespace rummy
