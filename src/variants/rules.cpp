/*
 * Builds the rules that a variant's table, hand, flow and tutorial are made with. Pool and Points
 * each start from an empty set, while Deals takes Pool's result and overwrites some fields, so an
 * edit to Pool reaches Deals too unless Deals sets that field itself. A field that is not named
 * keeps the default of its struct, and the named ones must follow the order in which the struct
 * declares them. Each call returns a fresh value.
 */
#include "variants/rules.h"

#include "variants/log_lines.h"
#include "variants/tutorial_rules.h"

namespace rummy {

Rules PoolRummy::rules() {
    // Inside this function the plain name `kTutorialRules` means the one in PoolRummy. That global
    // is filled in at run time by another source file, so `rules()` must not be called while
    // globals are still being initialized.
    Rules rules{.dialect = Dialect::Pool, .tutorial = kTutorialRules};
    // `fitsWidthBelow` is a float division, about 1.78; written as 16 / 9 in integers it would be
    // 1. Several statuses may share a word: QUIT, WATCHING_LEAVE and LEAVE are all paired with
    // LEFT.
    rules.table = {
        .seat = {.tableSizes = {2, 3, 4, 5, 6},
                 .log = kSeatLog,
                 .showsScore = true,
                 .showsNamePlaceholder = true,
                 .statusWords = {{"WIN_ROUND", "VALID"},
                                 {"WON", "VALID"},
                                 {"WRONG_DECLARED", "INVALID"},
                                 {"LOSS", "DECLARED"},
                                 {"DROP_TABLE_ROUND", "DROP"},
                                 {"QUIT", "LEFT"},
                                 {"WATCHING_LEAVE", "LEFT"},
                                 {"LEAVE", "LEFT"},
                                 {"LEFT", "LEFT"}},
                 .declaringScale = 1.15F,
                 .normalViewClearsDimmer = true,
                 .chipsFlyToPot = true,
                 .chipsSwell = 1.2F,
                 .ownChipsOffset = 105},
        .deck = {.log = kDeckLog, .dropTableSizes = {4, 6}},
        .fitsWidthBelow = 16.0F / 9,
    };
    // The toss's `ownOffset` begins with the same 105 as the seat's `ownChipsOffset`, and Points
    // has 103 in both places. They are separate numbers, so changing one does not move the other.
    // `liftedAbove` is kept a little under `liftHeight`, 22 against 25 here and 9 against 10 in
    // Points.
    rules.hand = {
        .layout = {.groupGap = 122,
                   .cardMoveSeconds = 0.1F,
                   .invalidWord = "Invalid",
                   .movesLabelIcon = true,
                   .reopenDelay = 0.2,
                   .rejoinStartX = -760,
                   .resetLogLine = "Card destroy"},
        .deal = {.times = DealTimes{.myCardMoveDuration = 2, .myCardRotateDuration = 0.1F},
                 .leastCards = kHandSize},
        .toss = {.times = TossTimes{.flight = 0.1F, .halfTurn = 0.1F},
                 .ownOffset = {105, 200},
                 .otherOffset = {0, -245},
                 .step = 0.01,
                 .restarts = true,
                 .destroyedLogLine = "TossCardDestroyImmediate || {}"},
        .input = {.liftHeight = 25,
                  .liftedAbove = 22,
                  .liftSeconds = 0.2F,
                  .marksSelection = true,
                  .dragOrder = 2,
                  .notYourTurn = " Please wait for your turn ",
                  .alreadyPicked = " You have already picked a card ",
                  .pickReopenDelay = 0.7,
                  .picksMayGoUnanswered = true},
        .buttons = {.lowerSeconds = 0.2F, .seatShrinkSeconds = 0.2F},
        .answers = {.logName = "PointRummyAllButtonController",
                    .ownDiscardSeconds = 0.5F,
                    .finishHidesLeavePopup = true,
                    .listScrollSeconds = 0.1F},
    };
    // `seatShrinkSeconds` here is a different setting from the one in the hand's buttons. Both are
    // 0.2 in Pool, but Points has 0.1 here and 0.5 there.
    rules.flow = {.ownTurnBySeat = true,
                  .turnClosesTable = true,
                  .turnHidesLeavePopup = true,
                  .ownTurnReopensHand = true,
                  .seatShrinkSeconds = 0.2F,
                  .dropRuleDelay = 0.7,
                  .rejoinLoaderSeconds = 0.4,
                  .declarationShowsPoints = true};
    return rules;
}

Rules DealRummy::rules() {
    // The qualifier is needed, because the plain name would mean the variable being declared.
    // `tutorial` is not overwritten below, so Deals keeps Pool's.
    auto rules = PoolRummy::rules();
    // `VariantGame` picks the link rules by this value, so without this line Deals would get those
    // of Pool.
    rules.dialect = Dialect::Deals;
    rules.table.seat.declaringScale = 1.1F;
    rules.table.seat.log.score = "SetUserInformation || gameScore => {}";
    rules.table.deck.log.dropTableSize = "PointRummyTableContoller || maxPlayerCount || maxPlayerCount => {}";
    rules.hand.toss.restarts = false;
    rules.flow.turnHidesLeavePopup = false;
    rules.flow.rejoinLoaderSeconds = 0.5;
    rules.flow.declarationShowsPoints = false;
    return rules;
}

Rules PointRummy::rules() {
    Rules rules{.dialect = Dialect::Points, .tutorial = kTutorialRules};
    // The width limit is lower than Pool's: a ratio of 1.6 is below 1.78 but not below 1.4.
    rules.table = {
        .seat = {.tableSizes = {2, 4, 6},
                 .log = kSeatLog,
                 .statusWords = {{"WON", "VALID"},
                                 {"DECLARED", "VALID"},
                                 {"WRONG_SHOW", "INVALID"},
                                 {"LOSS", "DECLARED"},
                                 {"QUIT", "LEFT"},
                                 {"WATCHING_LEAVE", "LEFT"}},
                 .declaringScale = 1.2F,
                 .declaresOnTurnTime = true,
                 .declaringHidesStatus = true,
                 .chipsSwell = 1.5F,
                 .ownChipsOffset = 103},
        .deck = {.log = kDeckLog,
                 .topCardFirst = true,
                 .buildsWholePile = true,
                 .dropTableSizes = {3, 4, 5, 6},
                 .dropsOnOwnTurnOnly = true,
                 .hasSwitchTable = true},
        .fitsWidthBelow = 1.4F,
        .dealSoundRestarts = true,
        .logsScreenShape = true,
    };
    // Unlike Pool, this names neither `deal` nor the toss `times`, so both keep their defaults.
    rules.hand = {
        .layout = {.spansHolder = true,
                   .groupGap = 121,
                   .cardMoveSeconds = 0.05F,
                   .invalidWord = "InValid",
                   .opensEachCard = true,
                   .reopenDelay = 0.3,
                   .rejoinStartX = 150},
        .toss = {.ownOffset = {103, 200}, .otherOffset = {0, -200}, .step = 0.1, .restarts = true},
        .input = {.liftHeight = 10,
                  .liftedAbove = 9,
                  .liftSeconds = 0.1F,
                  .dragOrder = 1,
                  .dropLocksInput = true,
                  .notYourTurn = "please wait for your turn",
                  .alreadyPicked = "You have already picked a card",
                  .pickReopenDelay = 0.5},
        .buttons = {.lastMovesCloseGates = true,
                    .lowersEveryCard = true,
                    .lowerSeconds = 0,
                    .seatShrinkSeconds = 0.5F},
        .answers = {.logName = "pointRummy_AllButtonController",
                    .showsScore = true,
                    .flightsLockList = true,
                    .discardLocksTable = true,
                    .discardIsPileTop = true,
                    .ownDiscardSeconds = 0.4F,
                    .picksAreAlike = true,
                    .listsForOwnIdOnly = true},
    };
    // `ownTurnBySeat`, `turnClosesTable`, `ownTurnReopensHand` and `declarationShowsPoints`, which
    // Pool sets, are left at their defaults here.
    rules.flow = {.turnHidesLeavePopup = true,
                  .seatShrinkSeconds = 0.1F,
                  .dropRuleDelay = 0.6,
                  .rejoinLoaderSeconds = 0.5};
    return rules;
}

}  // namespace rummy
