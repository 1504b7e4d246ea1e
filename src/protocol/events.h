#pragma once

#include <string_view>
#include <vector>

#include "protocol/dialect.h"
#include "protocol/enum_names.h"

/// The events of the game servers. Only a member's name travels, so its spelling is the server's.
namespace rummy {

namespace PoolRummy {

// NEW_GAME_START is an event of Deals alone.
RUMMY_NAMED_ENUM(PoolRummyCustomEvents, SIGN_UP, HEART_BEAT, DISCARD_CARD, END_DRAG, PICK_CARD_FROM_OPEN_DECK,
                 PICK_CARD_FROM_CLOSE_DECK, CARDS_IN_SORTS, REJOIN_I_AM_BACK, SHOW_OPENDECK_CARDS,
                 FINISH_TIMER_STARTED, DECLARE, LEAVE_TABLE, LAST_DEAL, SETTING_MENU_GAME_TABLE_INFO,
                 REJOIN_OR_NEW_GAME, JOIN_TABLE, GAME_START_COUNT_DOWN, COLLECT_BOOT_VALUE, SET_DEALER,
                 PROVIDED_CARDS, USER_TURN_STARTED, WINNER, SCORE_BORAD, TOSS_CARD, RESUFFAL_CARD, POPUP,
                 LOCK_IN_PERIOD, UPDATE_USER_WALLET, REJOIN_POPUP, SHOW_POP, WAITING_FOR_PLAYER,
                 ROUND_TIMER_STARTED, GROUP_CARDS, DROP_ROUND, SCOREBOARD_TIMER_AND_SPLIT,
                 DECLARE_IN_SCORE_BOARD, MANUAL_SPLIT_AMOUNT, SPLIT_AMOUNT, REJOIN_TABLE, NEW_GAME_START,
                 SCORE_CARD, ARRANGE_SEATING);

RUMMY_NAMED_ENUM(PoolRummyCustomRequestEvent, MANUAL_SPLIT_AMOUNT, SPLIT_AMOUNT);

}  // namespace PoolRummy

namespace PointRummy {

RUMMY_NAMED_ENUM(PointsRummyEvents, SIGNUP, HEART_BEAT, DISCARD_CARD, END_DRAG, PICK_CARD_FROM_OPEN_DECK,
                 PICK_CARD_FROM_CLOSE_DECK, CARDS_IN_SORTS, GROUP_CARD, REJOIN_I_AM_BACK, SHOW_OPENDECK_CARDS,
                 FINISH_TIMER_STARTED, DECLARE, DROP, LEAVE_TABLE, LAST_DEAL, SETTING_MENU_GAME_TABLE_INFO,
                 REJOIN_OR_NEW_GAME, JOIN_TABLE, GAME_START_COUNT_DOWN, COLLECT_BOOT_VALUE, SET_DEALER,
                 PROVIDED_CARDS, USER_TURN_STARTED, WINNER, SCORE_BOARD, TOSS_CARD, RESUFFAL_CARD, POPUP,
                 LOCK_IN_PERIOD, UPDATE_USER_WALLET, REJOIN_POPUP, SWITCH_TABLE, NEW_GAME_START,
                 WAITING_TIMER_START);

}  // namespace PointRummy

/// An event as each server names it, made from a member of either enumeration or of both.
struct Event : Spelling {
    constexpr Event(PoolRummy::PoolRummyCustomEvents event) : Spelling(notInPoints(nameOf(event))) {}
    constexpr Event(PoolRummy::PoolRummyCustomRequestEvent event) : Spelling(notInPoints(nameOf(event))) {}
    constexpr Event(PointRummy::PointsRummyEvents event) : Spelling(onlyInPoints(nameOf(event))) {}
    constexpr Event(PoolRummy::PoolRummyCustomEvents dealsAndPool, PointRummy::PointsRummyEvents points)
        : Spelling(nameOf(dealsAndPool), nameOf(points)) {}
};

inline constexpr Event kSignUp{PoolRummy::PoolRummyCustomEvents::SIGN_UP,
                               PointRummy::PointsRummyEvents::SIGNUP};
inline constexpr Event kHeartBeat{PoolRummy::PoolRummyCustomEvents::HEART_BEAT,
                                  PointRummy::PointsRummyEvents::HEART_BEAT};

/// The events that a variant listens for, in order.
std::vector<std::string_view> eventNames(Dialect dialect);

}  // namespace rummy
