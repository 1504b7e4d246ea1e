/*
 * Makes each request on a seated link and compares the event and body sent with the exact text its
 * variant expects. The table from cases() feeds the first test, which also lets time pass to see
 * whether an unanswered request leads to a new connection. The sign-up has tests of its own, since
 * its body differs by variant and is carried inside later rejoin answers. The Rejoin tests pick
 * their dialects themselves, because their expectations hold for those only.
 */
#include "protocol/link_rig.h"

namespace rummy {
namespace {

using testing::HasSubstr;

/// A request, and the event and body that it must become, joined by a space. "@" stands for the usual
/// sender, and an empty text for a request that the variant does not have.
struct Case {
    // Takes a lambda or a pointer to a member of Requests, as std::function calls a member pointer
    // on its argument.
    std::function<void(Requests&)> make;
    // Whether three seconds without an answer must bring a second connection.
    bool isWatched;
    std::string dealsAndPool;
    std::string points;
};

constexpr bool kWatched = true;
constexpr bool kUnwatched = false;

std::vector<Case> cases(Dialect dialect) {
    // The name and the group index are both given because Points sends the pair, while Deals and
    // Pool send the name alone.
    const HeldCard jack{"S_11_0_1", 2};
    const std::string typeKey = dialect == Dialect::Deals ? "dealType" : "poolType";
    // For requests whose event and body are the same in every variant, so that one text serves
    // both columns.
    const auto plain = [](auto make, bool isWatched, const std::string& event) {
        return Case{make, isWatched, event + R"( {"data":{@}})", event + R"( {"data":{@}})"};
    };
    return {
        plain(&Requests::pickFromClosedDeck, kWatched, "PICK_CARD_FROM_CLOSE_DECK"),
        plain(&Requests::pickFromOpenDeck, kWatched, "PICK_CARD_FROM_OPEN_DECK"),
        plain(&Requests::showOpenDeck, kUnwatched, "SHOW_OPENDECK_CARDS"),
        plain(&Requests::lastDeal, kUnwatched, "LAST_DEAL"),
        plain(&Requests::tableInformation, kUnwatched, "SETTING_MENU_GAME_TABLE_INFO"),
        {&Requests::sort, kWatched, R"(CARDS_IN_SORTS {"en":"","data":{@}})",
         R"(CARDS_IN_SORTS {"data":{@}})"},
        {[=](Requests& requests) { requests.discard(jack); }, kWatched,
         R"(DISCARD_CARD {"data":{@,"cards":["S_11_0_1"]}})",
         R"(DISCARD_CARD {"data":{@,"cards":[{"card":"S_11_0_1","groupIndex":2}]}})"},
        {[](Requests& requests) {
             // B comes before A to show that the cards are sent in the order given, neither by
             // name nor by group index.
             requests.group({{"B", 1}, {"A", 0}});
         },
         kWatched, R"(GROUP_CARDS {"data":{@,"cards":["B","A"]}})",
         R"(GROUP_CARD {"data":{@,"cards":[{"card":"B","groupIndex":1},{"card":"A","groupIndex":0}]}})"},
        {[=](Requests& requests) { requests.endDrag(jack, 3, 5); }, kWatched,
         R"(END_DRAG {"eventName":"","data":{"userId":"U","tableId":"T","currentRound":0,)"
         R"("cards":["S_11_0_1"],"destinationGroupIndex":3,"cardIndexInGroup":5}})",
         R"(END_DRAG {"data":{"userId":"U","tableId":"T","currentRound":0,)"
         R"("cards":[{"card":"S_11_0_1","groupIndex":2}],"destinationGroupIndex":3,"cardIndexInGroup":5}})"},
        {[=](Requests& requests) { requests.finish(jack); }, kWatched,
         R"(FINISH_TIMER_STARTED {"eventName":"FINISH_TIMER_STARTED","data":{@,"finishCard":["S_11_0_1"]}})",
         R"(FINISH_TIMER_STARTED {"data":{@,"finishCard":[{"card":"S_11_0_1","groupIndex":2}]}})"},
        {&Requests::declare, kUnwatched,
         R"(DECLARE {"en":"","data":{"userId":"U","currentRound":1,"tableId":"T"}})",
         R"(DECLARE {"data":{@}})"},
        {&Requests::drop, kUnwatched,
         R"(DROP_ROUND {"eventName":"","data":{"userId":"U","tableId":"T","currentRound":4,")" + typeKey +
             R"(":101}})",
         R"(DROP {"data":{@}})"},
        {[](Requests& requests) { requests.leave(true); }, kUnwatched, R"(LEAVE_TABLE {"en":"","data":{@}})",
         R"(LEAVE_TABLE {"data":{@,"isLeaveFromScoreBoard":true}})"},
        {&Requests::scoreCard, kUnwatched, R"(SCORE_CARD {"data":{@}})", ""},
        {&Requests::SentRejoinnEvent, kUnwatched, R"(REJOIN_I_AM_BACK {"data":{"userId":"U","tableId":"T"}})",
         ""},
        {&Requests::SendSplitPopUpRequest, kUnwatched,
         R"(MANUAL_SPLIT_AMOUNT {"en":"MANUAL_SPLIT_AMOUNT",)"
         R"("data":{"userId":"U","tableId":"T","currentRound":4}})",
         ""},
        {[](Requests& requests) { requests.SendSplitButtonClickRequest(true); }, kUnwatched,
         R"(SPLIT_AMOUNT {"en":"SPLIT_AMOUNT",)"
         R"("data":{"userId":"U","tableId":"T","currentRound":4,"isSplitAmount":true}})",
         ""},
        {[](Requests& requests) { requests.switchTable([](auto&) {}); }, kUnwatched, "",
         R"(SWITCH_TABLE {"data":{@}})"},
    };
}

using Request = EveryVariant;
INSTANTIATE_TEST_SUITE_P(, Request, kVariants, testing::PrintToStringParamName());

TEST_P(Request, IsWrittenByteForByteAndWatchedIfItChangesTheHand) {
    // Each case gets a rig of its own, so the connection that a watched request adds is not
    // counted against the next case.
    for (const Case& one : cases(dialect)) {
        std::string expected = isPoints() ? one.points : one.dealsAndPool;
        if (expected.empty()) continue;
        // Only the first "@" is replaced, so a text may hold one at most. Bodies with another
        // field order or another round, such as the drop with round 4, are spelled out in full
        // instead.
        if (const auto at = expected.find('@'); at != std::string::npos) {
            expected.replace(at, 1, R"("userId":"U","tableId":"T","currentRound":1)");
        }

        LinkRig rig(dialect);
        rig.sitDown();
        one.make(rig.link->requests);
        EXPECT_EQ(rig.sockets.last().emitted.back().event + ' ' + rig.lastSent(), expected);
        // No answer to the request is given here. After three seconds a watched request has led to
        // a second connection, and an unwatched one has left the count at 1.
        rig.pass(3);
        EXPECT_EQ(rig.connections(), one.isWatched ? 2 : 1) << expected;
    }
}

TEST_P(Request, TheSignUpIsWrittenByteForByte) {
    // Begins in the middle of a key, because the key differs: Deals and Pool put accessToken
    // before it, Points acessToken. Both spellings are part of the expected bytes.
    const std::string lobby =
        R"(":"s3cret\"to/ken","minPlayer":2,"noOfPlayer":6,"lobbyId":"lobby","isUseBot":true,)"
        R"("entryFee":"0.5","moneyMode":"Cash","totalRound":3,"userName":"Asha",)";
    const std::string user = R"("userId":"user","profilePic":"pic","gameId":"game","isFTUE":false,)";
    // Deals and Pool share everything but the type and the fields in `own`, which must end in a
    // comma because the next field follows directly.
    const auto dealsOrPool = [&](const std::string& type, const std::string& own) {
        return R"({"en":"SIGN_UP","data":{"accessToken)" + lobby + R"("rummyType":")" + type + R"(",)" +
               user + R"("latitude":"21.25","longitude":"72","fromBack":false,)" + own +
               R"("gameModeId":"mode","inPlay":false,"maximumSeat":6,"deviceId":"device-7654321",)"
               R"("balance":5000,"bootAmount":250,"isBot":false}})";
    };
    const std::map<Dialect, std::string> bodies{
        {Dialect::Deals, dealsOrPool("Deal", R"("dealType":"2 Deals","platformCommission":7.1,)")},
        {Dialect::Pool,
         dealsOrPool("pool", R"("gamePoolType":"101 Pool","platformCommission":7.1,"isSplit":true,)")},
        {Dialect::Points, R"({"data":{"acessToken)" + lobby + user +
                              R"("gameModeId":"mode","rummyType":"points","fromBack":false,)"
                              R"("deviceId":"device-7654321"}})"},
    };
    sitDown();
    EXPECT_EQ(lastSent(), bodies.at(dialect));
}

TEST_P(Request, AStandaloneSignUpNamesTheDevice) {
    linkSettings.gameRunOnSDK = false;
    start();
    // The choice returns in the Points body as maximumSeat 4, lobbyId "four" and entryFee 0.4. The
    // fee is a float, and widening 0.4F to double and printing it in full would give
    // 0.4000000059604645, so the short form is part of the check.
    link->eventManager.tableChoice = {4, "four", 0.4F};
    link->connection.CheckConnection();
    pass(0.1);

    if (isPoints()) {
        EXPECT_EQ(
            lastSent(),
            R"({"data":{"userId":"device-7654321","username":"7654321","profilePic":"default",)"
            R"("gameId":10000121,"lobbyId":"four","entryFee":0.4,"moneyMode":"Practice","maximumSeat":4,)"
            R"("minimumPlayer":2,"mobileNumber":"000","chips":5000,)"
            R"("location":{"latitude":78.5714,"longitude":72.5714},"rummyType":"points"}})");
    } else {
        // The full Deals and Pool body is pinned by the test above, so only the fields taken from
        // the device are checked here.
        EXPECT_THAT(lastSent(), HasSubstr(R"("userName":"7654321")"));
        EXPECT_THAT(lastSent(), HasSubstr(R"("userId":"device-7654321")"));
    }
}

TEST_P(Request, ANewGameAnswerCarriesTheLastSignUpAsOneText) {
    sitDown();
    // Kept now, because lastSent() gives the rejoin answer once that has gone out.
    const std::string signUp = lastSent();
    receive("REJOIN_POPUP", R"({"rejoinUserData":{"lobbyId":"old"}})");
    link->requests.rejoinOrNewGame(false);

    // toJson turns the whole sign-up into one quoted string with its inner quotes escaped, so
    // signUpData is a text and not a nested object. It still names the first lobby, not the "old"
    // one just offered.
    EXPECT_EQ(lastSent(), R"({"data":{"isRejoin":false,"signUpData":)" + toJson(signUp) + "}}");
    // Points alone asks for an acknowledgement, and its buttons stay off at this point. The other
    // variants have theirs on at once.
    EXPECT_EQ(bool(sockets.last().emitted.back().acknowledged), isPoints());
    EXPECT_EQ(display.rejoinButtons, !isPoints());
}

TEST(Rejoin, PointsAsksForTheOfferedTableFromThenOn) {
    LinkRig rig(Dialect::Points);
    rig.sitDown();
    rig.receive("REJOIN_POPUP", R"({"rejoinUserData":{"lobbyId":"old","entryFee":0.2,"maximumSeat":2}})");
    rig.link->requests.rejoinOrNewGame(true);
    // The offered table replaces the chosen one inside the escaped sign-up: maximumSeat 2 becomes
    // noOfPlayer 2, and the fee 0.2 becomes the text "0.2".
    EXPECT_THAT(rig.lastSent(),
                HasSubstr(R"(\"noOfPlayer\":2,\"lobbyId\":\"old\",\"isUseBot\":true,\"entryFee\":\"0.2\")"));
    // The answer carries the sign-up as text, so no second SIGN_UP goes out beside it.
    EXPECT_EQ(rig.signUps(), 1);

    rig.sockets.last().acknowledge("REJOIN_OR_NEW_GAME", rig.message("REJOIN_POPUP"));
    // The acknowledgement takes effect only when time passes, so the buttons cannot be checked
    // straight after it.
    rig.pass(0.1);
    EXPECT_TRUE(rig.display.rejoinButtons) << "the acknowledgement was not dispatched";
    // A later sign-up must still ask for the offered lobby, so the change has to outlive the one
    // answer.
    rig.link->connection.SendSignUpData();
    EXPECT_THAT(rig.lastSent(), HasSubstr(R"("lobbyId":"old")"));
}

TEST(Rejoin, AServerPopupsButtonsSignUpWithNoCheck) {
    for (const auto& [dialect, key] :
         {std::pair{Dialect::Deals, "dealType"}, {Dialect::Pool, "gamePoolType"}}) {
        LinkRig rig(dialect);
        rig.sitDown();
        // With no answer to sign-ups from here on, a check on them would open a new connection
        // within the ten seconds below.
        rig.signUpAnswer.reset();
        // The number 201 must be sent as the text "201", under dealType in Deals although the
        // server named it gamePoolType.
        rig.receive("SHOW_POP", R"({"signUpData":{"lobbyId":"old","gamePoolType":201,"maximumSeat":4}})");

        rig.link->requests.PopupReJoinGame();
        EXPECT_THAT(rig.lastSent(), HasSubstr(R"("noOfPlayer":4,"lobbyId":"old")"));
        EXPECT_THAT(rig.lastSent(), HasSubstr(fmt::format(R"("fromBack":false,"{}":"201")", key)));
        // This button must differ from the rejoin in sending fromBack as true.
        rig.link->requests.PopupNewLobbySignup();
        EXPECT_THAT(rig.lastSent(), HasSubstr(R"("fromBack":true)"));
        rig.pass(10);
        EXPECT_EQ(rig.connections(), 1);
    }
}

}  // namespace
}  // namespace rummy
