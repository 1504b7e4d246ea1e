/*
 * Drives the toasts, countdowns and button popups that the server sends in Deals and Pool. The
 * toast helper sends a kind and a text, and the popup helper sends matching button lists that a
 * test can then spoil. The tests follow how long each plate stays, what each button method leads
 * to, and that a popup with faulty data does not stay over the table.
 */
#include "results/seated_player.h"

namespace results_test {
namespace {

class PoolPopups : public AtTable {
protected:
    // The default text carries colour tags to show that a server's markup is displayed as plain
    // characters.
    void toast(const std::string& kind, const std::string& message = "<color=red>Hello</color>") {
        send("SHOW_POP", {{"popupType", kind}, {"message", message}});
    }

    // Count, labels and methods all come from one list and so agree, until `changes` replaces one
    // of them. The run at the end gives the popup time to open before a test reads or taps it.
    void popup(const Texts& methods, const json& changes = json::object()) {
        json data{{"popupType", "commonPopup"},     {"title", "Sorry"},       {"message", "You are out"},
                  {"buttonCounts", methods.size()}, {"button_text", methods}, {"button_methods", methods}};
        data.update(changes);
        send("SHOW_POP", data);
        run(0.6);
    }
};

TEST_P(PoolPopups, EachToastShowsItsTextLiterallyAndGoesInItsTime) {
    // The last value is the time on show in seconds, checked a tenth before and a tenth after it
    // ends.
    for (const auto& [kind, plate, stay] : {std::tuple{"topToastPopup", "serverTopToast", 6.0},
                                            {"middleToastPopup", "serverMiddleToast", 1.0},
                                            {"topMiddleTostPopup", "serverTopMiddleToast", 1.0}}) {
        SCOPED_TRACE(kind);
        toast(kind);
        run(stay - 0.1);
        EXPECT_THAT(textsIn(plate), ElementsAre("<color=red>Hello</color>"));
        run(0.2);
        EXPECT_FALSE(isOnShow(plate));
    }

    // The lock-in notice uses the same plate as topToastPopup but stays three seconds, not six.
    send("LOCK_IN_PERIOD", {{"msg", "Locked"}});
    run(2.9);
    EXPECT_THAT(textsIn("serverTopToast"), ElementsAre("Locked"));
    run(0.2);
    EXPECT_FALSE(isOnShow("serverTopToast"));

    for (const char* kind : {"commonToastPopup", "none", "noSuchKind"}) toast(kind, "Unseen");
    run(0.5);
    // Searches the whole scene, since an unknown kind could otherwise turn up on a plate nobody
    // looked at.
    EXPECT_THAT(textsIn(scene().root()), testing::Not(testing::Contains("Unseen")));
}

TEST_P(PoolPopups, ALongToastIsShownWholeAndOnTheScreen) {
    // Grows to 201 characters. The ending "wait." then proves that the text was not cut, and the
    // width that it was wrapped to fit.
    std::string message = "Sorry.";
    while (message.size() < 200) message += " Please wait.";
    toast("centerToastPopup", message);
    run(0.5);
    EXPECT_LT(node("serverCenterToast")->extent().x, 1920);
    EXPECT_THAT(textOf("serverCenterToastText"), testing::EndsWith("wait."));
}

TEST_P(PoolPopups, TheCountdownEndsAfterOneOrWithACentreToast) {
    // The message is split at each 0 and the count goes between the first two parts. The 0 in "10"
    // splits it again, which is why the text ends in "for 1" and " chips" is lost.
    send("ROUND_TIMER_STARTED", {{"timer", 3}, {"msg", "Starts in 0 seconds, for 10 chips"}});
    run(0.5);
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_THAT(textsIn("serverCenterToast"), ElementsAre("Starts in ", number, " seconds, for 1"));
        run(1);
    }
    EXPECT_FALSE(isOnShow("serverCenterToast"));

    // This event has a fixed text of its own, and "Waiting" is not shown. The centre toast must
    // stop the count for good, or a number would come back during the 20 seconds.
    send("WAITING_FOR_PLAYER", {{"timer", 3}, {"msg", "Waiting"}});
    run(0.5);
    EXPECT_THAT(textsIn("serverCenterToast"), ElementsAre(" New ----  Start in ", "3", " Seconds .."));
    toast("centerToastPopup", "Alone");
    run(20);
    EXPECT_THAT(textsIn("serverCenterToast"), ElementsAre("Alone"));

    // Taking one from the smallest int would overflow, so a count this low has to end without
    // being counted down.
    send("ROUND_TIMER_STARTED", {{"timer", std::numeric_limits<int>::min()}, {"msg", "0"}});
    run(0.5);
    EXPECT_FALSE(isOnShow("serverCenterToast"));
}

TEST_P(PoolPopups, EachButtonClosesThePopupAndDoesWhatTheServerNamed) {
    popup({"Unknown", "PopupNewLobbySignup"});
    EXPECT_THAT(textsIn("serverCommonPopup"),
                ElementsAre("Sorry", "You are out", "Unknown", "PopupNewLobbySignup"));
    EXPECT_EQ(spriteOf("serverCommonPopupButton0"), "buttonDanger");
    EXPECT_EQ(spriteOf("serverCommonPopupButton1"), "buttonGo");

    const auto choose = [this](const std::string& method) {
        // One button after a popup with two: the second must be hidden again, and the colour green
        // overrides what the first had.
        popup({method}, {{"button_color", {"green"}}, {"signUpData", {{"lobbyId", "lobby-9"}}}});
        // A toast without signUpData must not wipe the lobby the popup named, as PopupReJoinGame
        // needs it below.
        toast("middleToastPopup", "This one names no table");
        EXPECT_EQ(spriteOf("serverCommonPopupButton0"), "buttonGo");
        EXPECT_FALSE(isOnShow("serverCommonPopupButton1"));
        tap("serverCommonPopupButton0");
        EXPECT_FALSE(isOnShow("serverCommonPopup"));
        run(0.2);
    };
    choose("Unknown");
    // An unknown method only closes the popup, so the one sign-up is still that of joining the
    // table.
    EXPECT_EQ(requests("SIGN_UP").size(), 1U);
    choose("PopupNewLobbySignup");
    EXPECT_EQ(requests("SIGN_UP").at(1)["fromBack"], true);
    choose("PopupReJoinGame");
    EXPECT_EQ(requests("SIGN_UP").at(2)["lobbyId"], "lobby-9");
    choose("PopupNewSignup");
    // A new signup goes through a second connection, while the game stays open: the host gets its
    // result only from the exit button.
    EXPECT_EQ(fakes.sockets.links.size(), 2U);
    EXPECT_TRUE(host.results.empty());
    choose("PopupExitBtnClick");
    EXPECT_THAT(host.results, ElementsAre(testing::EndsWith("False}")));
}

TEST_P(PoolPopups, APopupThatCannotBeFilledLeavesNothingOverTheTable) {
    // Each fault breaks the agreement with two buttons: a count of two billion, a single label, or
    // a single colour.
    for (const json& fault : {json{{"buttonCounts", 2'000'000'000}}, json{{"button_text", {"One"}}},
                              json{{"button_color", {"red"}}}}) {
        SCOPED_TRACE(fault.dump());
        // A good popup is opened first, so the faulty one must also take down what was already on
        // show.
        popup({"A", "B"});
        popup({"A", "B"}, fault);
        EXPECT_FALSE(isOnShow("serverCommonPopup"));
    }
    EXPECT_EQ(log.count("cannot fill"), 3);

    // Missing methods are no fault of this kind: the popup opens and its buttons simply close it.
    popup({"A", "B"}, {{"button_methods", json::array()}});
    tap("serverCommonPopupButton1");
    EXPECT_FALSE(isOnShow("serverCommonPopup"));
}

TEST_P(PoolPopups, APopupWithoutButtonsCanBeClosed) {
    // With no buttons named, the first one still has to be there, or the popup would block the
    // table.
    popup({});
    tap("serverCommonPopupButton0");
    EXPECT_TRUE(canReach("leaveTableButton"));
}

TEST_P(PoolPopups, ARefusedRejoinIsShownOverTheQuestion) {
    send("REJOIN_POPUP", json::object());
    tap("rejoinButton");
    popup({"PopupExitBtnClick"});
    EXPECT_TRUE(canReach("serverCommonPopupButton0"));
}

TEST_P(PoolPopups, ANoticeLiesOverAResultButUnderTheLastDeal) {
    for (const bool isLastDeal : {true, false}) {
        send("SCORE_BORAD", {{"timer", -1}, {"isLastDeal", isLastDeal}});
        toast("centerToastPopup");
        run(0.5);
        EXPECT_EQ(isDrawnOver("serverCenterToast", "scoreBoardPanal"), !isLastDeal);
    }
}

TEST_P(PoolPopups, ANewerRemarkOfTheClientsRestartsItsTime) {
    startRound();
    // The remarks come at one and two seconds. After 1.3 more the second is still up although the
    // first is 2.3 seconds old, and at 1.6 it is gone, so the second tap restarted the time.
    for (int taps = 0; taps < 2; ++taps) {
        run(1);
        tap("ClosedCard");
    }
    run(1.3);
    EXPECT_THAT(textsIn("ofllineMiddleToast"), ElementsAre(" Please wait for your turn "));
    run(0.3);
    EXPECT_FALSE(isOnShow("ofllineMiddleToast"));
}

INSTANTIATE_TEST_SUITE_P(Variant, PoolPopups, testing::Values(DEALS_AND_POOL), variantName);

}  // namespace
}  // namespace results_test
