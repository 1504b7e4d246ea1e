/*
 * Tables of log texts for the seats and the decks, with one pair per namespace. Both namespaces
 * use the names kSeatLog and kDeckLog, so code inside either one gets its own pair without
 * qualifying it. Fields that a table leaves out keep the defaults of their struct.
 */
#pragma once

#include "table/table_log_lines.h"

/// What each variant's table writes to the log.
namespace rummy {

namespace PoolRummy {

/// The seats' lines are Deals' too, which adds one to them as it does to the decks'.
inline constexpr SeatLogLines kSeatLog{
    .name = "SetUserData",
    .layOut = "=====================  TableSetting{}",
    .tossSlot = "=====================  no{}",
    .tossSlotFromSeats = 3,
    .tossSlotToSeats = 5,
    .fillFailed = "  SetUserInformation  || Download Profile Pic || Ex",
    .noAvatarLevel = platform::log::Level::Error,
    .avatarFailed = "GetTexture || {}",
    .ringTotal = "SetUSerData || setPLayerTurn || totaltimer{}",
    .status = " SetUserData || SetDeclairedMode || Massage  {1}",
};

// The sort, discard and drop lines name the table controller themselves, so a change to the name
// field does not reach them. The discard line prints the card count and the selected card
// together, which Points splits between two fields.
inline constexpr DeckLogLines kDeckLog{
    .name = "PointRummyTableContoller",
    .sortRule = "PointRummyTableContoller || SetSortButton || pointRummyCardControler.groupCount{}",
    .discardRule =
        "PointRummyTableContoller || SetDiscardAndFinishButton || SetFinish And DiscardButton || "
        "CardCount {} || Select Card{}",
    .dropRule = "PointRummyTableContoller || SetDropButton || SetDropButton{0}  || Table State {1}",
};

}  // namespace PoolRummy

namespace PointRummy {

// The status line gets at least two values, and the number in the braces chooses between them: {0}
// here, {1} for Pool. Changing the number changes what is logged.
inline constexpr SeatLogLines kSeatLog{
    .name = "PointRummy_SetUserData",
    .tossSlot = "pointRummy_RummyScreen || TableSetting || no => {}",
    .tossSlotFromSeats = 4,
    .tossSlotToSeats = 4,
    .fillFailed = "fgfds",
    .avatarFailed = "<color=red>GetTexture || {}</color>",
    .avatarMade = "GetTexture || myTexture => {0} bytes || picture || {1}",
    .avatarShown = "<color=red> new SetUserInformation || myProfile => </color>",
    .ringTotal = "PointRummy_SetUserData || setPLayerTurn || totaltimer{}",
    .status = " PointRummy_SetUserData || SetDeclairedMode || Massage  {0}",
    .normalView = "SetUserView => ",
    .chipsPutAway = "{} | {}ChipsGamObjectInActive({}, {})",
};

// The drop line prints its first and third values, where Pool's prints the first and second. The
// logging call therefore has to go on passing three, in the same order.
inline constexpr DeckLogLines kDeckLog{
    .name = "pointRummy_TableContoller",
    .decksShown = "pointRummy_TableContoller || SetGamePlayTableCard ",
    .closedDeckSize = "pointRummy_TableContoller || SetClosedCard||Loopcount{}",
    .sortRule = "pointRummy_TableContoller || SetSortButton || pointRummy_CardControler.groupCount{}",
    .discardRuleAfterPick =
        "pointRummy_TableContoller || SetDiscardAndFinishButton || SetFinish And "
        "DiscardButton || CardCount {}",
    .discardOffered = "Select Card{}",
    .dropRule = "pointRummy_TableContoller || SetDropButton || SetDropButton{0} || {2}",
};

}  // namespace PointRummy

}  // namespace rummy
