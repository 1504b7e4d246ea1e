/*
 * Compares the real game after the tutorial with the game of a player who never had one. RealHand
 * acts as the server and plays a fixed hand by taps, recording a text dump of the screen at set
 * moments and the requests sent. The fixture records this once for a returning player. The tests
 * then leave the tutorial in different ways, at its end, at a step's start, midway or offline, and
 * expectUsualGame demands the same screens and requests.
 */
#include <gmock/gmock.h>

#include "tutorial/practice_table.h"

namespace rummy {
namespace {

using nlohmann::json;
using testing::IsEmpty;

/// What a player saw and sent at a real table.
struct Sitting {
    std::vector<std::string> screens;
    std::vector<std::string> requests;
};

/// Serves the shortest hand that needs every button the tutorial borrows, and plays it by the pointer.
/// Each message bears the keys of both dialects.
class RealHand {
public:
    explicit RealHand(PracticeTable& game) : game(game) {}

    // Plays two turns: a pick from the closed deck with a discard, then a pick from the open deck
    // with a finish and declaration. Each sitting records eleven screens, the first after joining
    // and the second after the deal, so a failing index tells where the games part.
    Sitting play() {
        sitDown();
        send("PROVIDED_CARDS", {{"cards", json::array({group(held)})},
                                {"trumpCard", {"D_9_J_1"}},
                                {"opendDeck", {"C_2_0_1"}},
                                {"openDeckCard", {"C_2_0_1"}}});
        // Four seconds, not one, so that the deal can play out before the screen is recorded.
        look(4);
        startTurn();
        game.tap("sortButton");
        answer("CARDS_IN_SORTS");
        game.tap("opendiscardedCardButton");

        pick("ClosedCard", "PICK_CARD_FROM_CLOSE_DECK", "H_5_0_1");
        playLastCard({"descardButton"}, "DISCARD_CARD");
        startTurn();
        // This is the card discarded a turn earlier, which now lies on top of the open pile.
        pick("OpenCardBg", "PICK_CARD_FROM_OPEN_DECK", "H_5_0_1");
        playLastCard({"finishButton", "finishYesButton"}, "FINISH_TIMER_STARTED");
        game.tap("declairButton");

        for (const auto& request : link().emitted) {
            // Heartbeats and sign-ups belong to the connection and not to the hand, so they are
            // left out of the comparison.
            if (request.event == "HEART_BEAT" || request.event.starts_with("SIGN")) continue;
            sitting.requests.push_back(request.event + ' ' + request.text);
        }
        return sitting;
    }

private:
    support::FakeLink& link() { return game.fakes.sockets.last(); }

    static json group(const json& cards) {
        return {{"group", cards}, {"groupType", "Invalid"}, {"cardPoints", 40}};
    }
    static std::string envelope(const std::string& event, const json& data) {
        return json{{"en", event}, {"eventName", event}, {"data", data}}.dump();
    }
    void send(const std::string& event, const json& data) { link().deliver(event, envelope(event, data)); }

    /// Long frames keep the many sittings quick.
    void look(int seconds = 1) {
        for (int tenth = 0; tenth < 10 * seconds; ++tenth) game.frame(0.1);
        std::string screen;
        for (const auto& shown : game.dump()) {
            const std::string path = shown["path"];
            // These two nodes change with time that the hand does not control, so they would
            // differ between equal games.
            const bool keepsOwnTime = path.ends_with("frameRateText") || path.ends_with("networkIcone");
            if (!keepsOwnTime) screen += shown.dump() + '\n';
        }
        sitting.screens.push_back(screen);
    }

    void sitDown() {
        // Set before the connection is accepted, so that no heartbeat goes unanswered during the
        // long sitting.
        game.fakes.sockets.onEmit = [](auto& client, const std::string& event, const std::string&) {
            if (event == "HEART_BEAT") client.deliver(event, envelope(event, json::object()));
        };
        link().accept();
        // The client needs a frame to notice the open connection and send its sign-up, which can
        // only then be acknowledged.
        game.frame();
        const std::string signUp = game.isPoints() ? "SIGNUP" : "SIGN_UP";
        const json player{{"_id", "me"}, {"tableId", "table-1"}, {"maximumSeat", 2}};
        link().acknowledge(signUp, envelope(signUp, {{"signupResponse", player}}));

        json seats;
        for (const int index : {0, 1}) {
            const std::string id = index == 0 ? "me" : "rival";
            seats.push_back({{"userId", id},
                             {"username", id},
                             {"name", id},
                             {"seatIndex", index},
                             {"si", index},
                             {"userStatus", "PLAYING"},
                             {"userState", "PLAYING"}});
        }
        json table{{"tableId", "table-1"},    {"tableState", "ROUND_STARTED"},
                   {"seats", seats},          {"jointTable", seats},
                   {"currentRound", 1},       {"totalRoundTimer", -1},
                   {"totalUserTurnTimer", 30}};
        // The fields are needed both at the top and under tableInfo. The right side is evaluated
        // first, so the nested copy has no tableInfo of its own.
        table["tableInfo"] = table;
        send("JOIN_TABLE", table);
        look();
    }

    void startTurn() {
        send("USER_TURN_STARTED", {{"currentTurnUserId", "me"}, {"currentTurnSI", 0}, {"turnTimer", 30}});
        look();
    }

    // Sends the event with the hand as it now stands, in two groups: the six spades and the rest.
    // Callers must update held first. It has 13 or 14 cards here, so the split at six is within
    // range. The data is taken by value because it is completed here.
    void answer(const std::string& event, json data = json::object()) {
        const auto middle = held.begin() + 6;
        data["cards"] = {group(Cards(held.begin(), middle)), group(Cards(middle, held.end()))};
        data["userId"] = data["currentTurnUserId"] = "me";
        data["turnTimer"] = 30;
        send(event, data);
        look();
    }

    void pick(const std::string& deck, const std::string& event, const std::string& card) {
        game.tap(deck);
        // The card joins the hand before the answer is built, so that the groups sent already
        // contain it.
        held.push_back(card);
        answer(event, {{"pickUpCard", card}});
    }

    void playLastCard(const std::vector<std::string>& buttons, const std::string& event) {
        // Copied before the card leaves held, since the answer must still name it. The card is
        // removed after the taps, which need it in the hand, and before the answer, whose groups
        // must lack it.
        const json card = json::array({held.back()});
        game.tap("MyCards/" + held.back());
        look();
        for (const auto& button : buttons) game.tap(button);
        held.pop_back();
        answer(event,
               {{"discardCard", card}, {"opendDeck", card}, {"finishCard", card}, {"finishDeck", card}});
    }

    using Cards = std::vector<std::string>;

    PracticeTable& game;
    // Thirteen cards in three runs: six spades, three diamonds and four clubs. The spades must
    // stay first, as answer() splits the hand after them.
    Cards held{"S_2_0_1", "S_3_0_1", "S_4_0_1", "S_5_0_1", "S_6_0_1", "S_7_0_1", "D_2_0_1",
               "D_3_0_1", "D_4_0_1", "C_5_0_1", "C_6_0_1", "C_7_0_1", "C_8_0_1"};
    Sitting sitting;
};

/// Whatever became of the tutorial, the real game must look and act as it does for a player who had none.
class Exit : public testing::TestWithParam<const char*> {
public:
    // The reference is played anew for each test in the same scene, so the two sittings compared
    // always belong to one variant.
    Exit() {
        PracticeTable returning(GetParam(), false);
        usual = RealHand(returning).play();
    }

    void expectUsualGame(PracticeTable& game) {
        // One socket exactly: none would mean that the real game never began, two that it
        // connected twice. Callers wait for the connection first where it does not open at once.
        ASSERT_EQ(game.fakes.sockets.links.size(), 1U);
        // The real hand uses buttons the tutorial also used, so the step must not move while it is
        // played.
        const int lastStep = game.step();
        const Sitting sitting = RealHand(game).play();
        EXPECT_EQ(sitting.requests, usual.requests);
        for (std::size_t index = 0; index < usual.screens.size(); ++index) {
            ASSERT_EQ(sitting.screens[index], usual.screens[index]) << "screen " << index;
        }
        EXPECT_EQ(game.step(), lastStep);
    }

    Sitting usual;
};

INSTANTIATE_TEST_SUITE_P(, Exit, testing::Values("DealRummy", "PoolRummy", "PointRummy"),
                         [](const auto& scene) { return scene.param; });

TEST_P(Exit, ARealHandFollowsTheLastStep) {
    std::vector<std::string> events;
    // A request is recorded as event, space, text; the part before the first space is the event.
    // Checking the reference itself keeps the later comparisons from passing on two equally empty
    // games.
    for (const auto& request : usual.requests) events.push_back(request.substr(0, request.find(' ')));
    ASSERT_THAT(events, testing::ElementsAre("CARDS_IN_SORTS", "SHOW_OPENDECK_CARDS",
                                             "PICK_CARD_FROM_CLOSE_DECK", "DISCARD_CARD",
                                             "PICK_CARD_FROM_OPEN_DECK", "FINISH_TIMER_STARTED", "DECLARE"));

    PracticeTable game(GetParam());
    game.playTo(kLastStep);
    game.runUntil([&] { return !game.fakes.sockets.links.empty(); });
    expectUsualGame(game);
}

TEST_P(Exit, SkippingAsAStepBeginsLeavesNothingBehind) {
    // The card of the move before is still in the air then.
    for (int step = 0; step <= kLastStep; ++step) {
        SCOPED_TRACE(step);
        PracticeTable game(GetParam());
        game.playTo(step);
        game.tap("skipButton");
        expectUsualGame(game);
    }
}

TEST_P(Exit, SkippingInTheMidstOfAStepLeavesNothingBehind) {
    // During the deal, in the opponent's turn, and wherever a tap is awaited.
    for (const int step : {2, 3, 4, 5, 6, 7, 8, 10, 11, 16}) {
        SCOPED_TRACE(step);
        PracticeTable game(GetParam());
        game.playTo(step);
        // With 2.6 s gone, the step is under way, with its movements begun or its wait for a tap
        // reached.
        game.run(2.6);
        game.tap("skipButton");
        expectUsualGame(game);
    }
}

TEST_P(Exit, SkippingWhileFrozenClearsTheTableAndConnectsOnceOnline) {
    PracticeTable game(GetParam());
    game.playTo(12);
    // The connection is lost in mid-step, and the skip comes only once the popup is up. The table
    // must be cleared even then, but no socket may open while the device is offline.
    game.fakes.device.reachable = false;
    ASSERT_TRUE(game.runUntil([&] { return game.isOnShow("internetGonePanal"); }));
    game.tap("skipButton");
    game.run(2);
    EXPECT_TRUE(game.isOnShow("internetGonePanal"));
    EXPECT_FALSE(game.isOnShow("declairButton"));
    EXPECT_THAT(game.cardsOf("MyCards"), IsEmpty());
    EXPECT_THAT(game.fakes.sockets.links, IsEmpty());

    game.fakes.device.reachable = true;
    // Back online, the game must connect by itself, without another tap.
    game.runUntil([&] { return !game.fakes.sockets.links.empty(); });
    expectUsualGame(game);
}

}  // namespace
}  // namespace rummy
