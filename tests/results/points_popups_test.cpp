/*
 * Sends Points its popup, countdown and board events and checks what is on show as time runs on.
 * Most tests turn on timing: a notice appears after a moment, and an older timer must not end a
 * newer one. Others check which panel is drawn over which, and what a tap still does while a
 * notice is up.
 */
#include "results/seated_player.h"

namespace results_test {
namespace {

class PointsPopups : public AtPointsTable {
protected:
    void popup(const std::string& type, json more = json::object()) {
        // emplace keeps a message the caller has already put in, so "Hello" is only the default,
        // while popupType is overwritten.
        more.emplace("message", "Hello");
        more["popupType"] = type;
        send("POPUP", more);
    }
};

TEST_F(PointsPopups, EachKindShowsInItsPlaceAfterAMoment) {
    // The last value tells whether the plate is still up 1.4 seconds after the event. A toastPopup
    // shows at 1.2 seconds and is gone by then.
    for (const auto& [type, plate, stays] : {std::tuple{"toastPopup", "commonPopupMIDDLE", false},
                                             {"bottomToastPopup", "commonPopUpWatching", true},
                                             {"topToastPopup", "commonPopupDOWN", true}}) {
        SCOPED_TRACE(type);
        popup(type);
        run(0.2);
        EXPECT_FALSE(isOnShow(plate));
        run(1);
        EXPECT_THAT(textsIn(plate), ElementsAre("Hello"));
        run(0.2);
        EXPECT_EQ(isOnShow(plate), stays);
    }
    // Kinds are matched by case, so a capital T is enough to make this one unknown.
    popup("ToastPopup");
    EXPECT_TRUE(log.contains(" this popUp not found  || ToastPopup"));
}

TEST_F(PointsPopups, ANewNoticeIsNotHiddenByTheOldOnesTimer) {
    popup("toastPopup");
    run(0.8);
    popup("toastPopup", {{"message", "Again"}});
    // Now 2 seconds after the first notice and 1.2 after the second. The first one's timer has run
    // out in between and must not have taken the new text with it.
    run(1.2);
    EXPECT_THAT(textsIn("commonPopupMIDDLE"), ElementsAre("Again"));
}

TEST_F(PointsPopups, TheCountdownRestartsAndTakesTheLockInNoticeWithIt) {
    send("GAME_START_COUNT_DOWN", {{"time", 9}});
    EXPECT_THAT(textsIn("commonTimerPopup"), ElementsAre("New Game Begins ", "9", " seconds"));
    run(0.5);
    popup("waitingForPlayerTimerPopup", {{"waitingTimer", 2}});
    send("LOCK_IN_PERIOD", {{"msg", "Locked"}});
    // The new count replaces the 9: it reads 2 after one second and 1 after two, and at 2.2
    // seconds both it and the lock-in notice are gone.
    for (const char* number : {"2", "1"}) {
        run(1);
        EXPECT_THAT(textsIn("commonTimerPopup"),
                    ElementsAre("Waiting for other player while ", number, " Seconds"));
    }
    EXPECT_TRUE(isOnShow("commonPopupDOWN"));
    run(0.2);
    EXPECT_FALSE(isOnShow("commonTimerPopup"));
    EXPECT_FALSE(isOnShow("commonPopupDOWN"));

    // Zero is still shown, as 1, while a negative time takes the countdown down at once.
    send("GAME_START_COUNT_DOWN", {{"time", 0}});
    run(1);
    EXPECT_THAT(textsIn("mCommonTimerPopupText"), ElementsAre("1"));
    send("GAME_START_COUNT_DOWN", {{"time", -1}});
    EXPECT_FALSE(isOnShow("commonTimerPopup"));
}

TEST_F(PointsPopups, TheWaitingNoticeEndsTheCountdown) {
    send("GAME_START_COUNT_DOWN", {{"time", 3}});
    popup("toastPopup", {{"showTimer", true}});
    EXPECT_FALSE(isOnShow("commonTimerPopup"));
    popup("topToastPopup");
    run(10);
    EXPECT_THAT(textsIn("commonPopupUP"), ElementsAre("Waiting For Another Player"));
    EXPECT_TRUE(isOnShow("commonPopupDOWN"));
}

TEST_F(PointsPopups, ANoticeLiesOverAResultButUnderTheLastDeal) {
    // Both events use the same panel, so its depth has to change with the kind of board.
    for (const std::string board : {"LAST_DEAL", "SCORE_BOARD"}) {
        send(board, {{"timer", 10}});
        popup("topToastPopup");
        run(0.5);
        EXPECT_EQ(isDrawnOver("commonPopupDOWN", "scoreBoardPanal"), board == "SCORE_BOARD");
    }
}

TEST_F(PointsPopups, ARefusedRejoinSaysWhyAndLetsThePlayerChooseAgain) {
    send("REJOIN_POPUP", json::object());
    // Two taps must send one request. The refusal then frees the buttons, and the tap on the other
    // one makes two in all.
    for (int taps = 0; taps < 2; ++taps) tapAt(centreOf(node("rejoinButton")));
    popup("toastPopup");
    run(0.5);
    EXPECT_TRUE(isDrawnOver("commonPopupMIDDLE", "isRejoinPopUp"));
    tapAt(centreOf(node("newGameButton")));
    EXPECT_EQ(requests("REJOIN_OR_NEW_GAME").size(), 2U);
}

TEST_F(PointsPopups, TheOfflinePanelsButtonClosesIt) {
    fakes.device.reachable = false;
    ASSERT_TRUE(runUntil([&] { return isOnShow("internetGonePanal"); }));
    tap("offlineCloseButton");
    EXPECT_FALSE(isOnShow("internetGonePanal"));
}

TEST_F(PointsPopups, ACommonPopupResetsTheTableOnlyWhenItSaysSo) {
    startRound();
    // False goes first, because the reset empties the hand that the first pass needs to find
    // untouched.
    for (const bool isReset : {false, true}) {
        popup("commonPopup", {{"isReset", isReset}});
        EXPECT_THAT(textsIn("socketErrorText"), ElementsAre("Hello"));
        EXPECT_EQ(shownIn("MyCards").empty(), isReset);
    }
}

}  // namespace
}  // namespace results_test
