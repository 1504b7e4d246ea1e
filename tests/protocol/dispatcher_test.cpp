/*
 * Checks the way of a message from its text to its handlers. The first tests read JSON into
 * records, where the dialect decides which keys count and a value of the wrong kind becomes an
 * empty one. The next pin the event names of each variant. The last deliver text through the rig's
 * socket and note in steps which handlers ran and in what order, so an empty list means that the
 * message was dropped before the first of them.
 */
#include <stdexcept>

#include "protocol/link_rig.h"
#include "protocol/records/responses.h"

namespace rummy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pool = PoolRummy::PoolRummyCustomEvents;
using Points = PointRummy::PointsRummyEvents;

template <class Record>
Record read(Dialect dialect, const std::string& data) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): an exception fails the test.
    return readRecord<Record>(JsonDocument::parse(data).value().root(), dialect).value();
}

TEST(Records, ASharedRecordReadsOnlyItsOwnDialectsKeys) {
    // Holds the keys of both dialects with different values, so a key taken from the wrong one
    // shows. A field whose key belongs to the other dialect keeps its default, as previousTurnSI
    // does in Pool.
    const std::string both = R"({"userId":"a","seatIndex":1,"finishCard":["x"],"tableId":"t",
                                 "currentTurnUserId":"b","currentTurnSI":2,"finishDeck":["y"],"previousTurnSI":5})";
    const auto pool = read<FinishButtonClickEventRecievedData>(Dialect::Pool, both);
    EXPECT_EQ(std::tie(pool.userId, pool.seatIndex, pool.finishCard, pool.tableId, pool.previousTurnSI),
              std::tuple("a", 1, CardIds{"x"}, "t", 0));
    const auto points = read<FinishButtonClickEventRecievedData>(Dialect::Points, both);
    EXPECT_EQ(
        std::tie(points.userId, points.seatIndex, points.finishCard, points.tableId, points.previousTurnSI),
        std::tuple("b", 2, CardIds{"y"}, "", 5));
}

TEST(Records, NumbersAndTextsStandForEachOtherAndAnyOtherMismatchReadsAsEmpty) {
    struct Case {
        std::string json;
        std::string text;
        int number;
    };
    // Fractions are cut, not rounded, so 7.9 gives 7. 9007199254740993 is too large for the number
    // and gives 0, but its text must keep the last digit, which a detour through double would turn
    // into 2.
    for (const auto& [json, text, number] : std::vector<Case>{{"12", "12", 12},
                                                              {R"("-12")", "-12", -12},
                                                              {"7.9", "7.9", 7},
                                                              {R"("7.9")", "7.9", 7},
                                                              {"9007199254740993", "9007199254740993", 0},
                                                              {R"("12x")", "12x", 0},
                                                              {R"("nan")", "nan", 0},
                                                              {R"("")", "", 0},
                                                              {"null", "", 0},
                                                              {"true", "", 0},
                                                              {"[1]", "", 0},
                                                              {R"({"a":1})", "", 0}}) {
        // The same JSON value goes into a number field and a text field at once.
        const auto card =
            read<Card>(Dialect::Pool, fmt::format(R"({{"cardPoints":{0},"groupType":{0}}})", json));
        EXPECT_EQ(card.groupType, text) << json;
        EXPECT_EQ(card.cardPoints, number) << json;
    }

    // A text where a list belongs, a word where a truth value belongs, and a timer under a key
    // this record does not read in Deals.
    const auto board = read<PoolRummy::ScoreBoardEventRecievedData>(
        Dialect::Deals, R"({"trumpCard":"H_1_1_0","isLastDeal":"yes","TIMER":3,"isLeaveBtn":true,
                            "scoreBoradTable":[7,{"cards":[{"group":["a",null]}]}]})");
    EXPECT_THAT(board.trumpCard, IsEmpty());
    EXPECT_FALSE(board.isLastDeal);
    EXPECT_EQ(board.timer, 0);
    EXPECT_TRUE(board.isLeaveBtn);
    // The 7 is no object but still takes up its place in the list, so the real entry is at index
    // 1. Likewise the null becomes an empty text and is not skipped.
    EXPECT_THAT(board.scoreBoradTable.at(1).cards.at(0).group, ElementsAre("a", ""));
}

TEST(Records, NestedListsAndWholeAmountsAreRead) {
    const auto card =
        read<PoolRummy::ScoreCardDataRecievedData>(Dialect::Pool, R"({"roundScore":[["1",20],[],["3"]]})");
    EXPECT_THAT(card.roundScore, ElementsAre(ElementsAre("1", "20"), IsEmpty(), ElementsAre("3")));
    // Deals keeps the fraction of an amount, Pool cuts it to a whole number.
    EXPECT_EQ(read<PoolRummy::SignupResponse>(Dialect::Deals, R"({"chips":10.5})").chips, 10.5);
    EXPECT_EQ(read<PoolRummy::SignupResponse>(Dialect::Pool, R"({"chips":10.5})").chips, 10);
}

TEST(Events, EachVariantListensForItsOwn) {
    EXPECT_EQ(eventNames(Dialect::Deals).size(), 42);
    EXPECT_EQ(eventNames(Dialect::Pool).size(), 41);
    EXPECT_EQ(eventNames(Dialect::Pool).at(39), "SCORE_CARD");
    EXPECT_EQ(eventNames(Dialect::Points).size(), 34);
    EXPECT_EQ(parseEnum<Points>("WAITING_TIMER_START"), Points::WAITING_TIMER_START);
    // A name must match as a whole and in its case: a beginning, small letters or a longer name
    // give nothing.
    for (const char* name : {"", "DRO", "drop", "DROP_ROUND"}) EXPECT_FALSE(parseEnum<Points>(name)) << name;
}

// Puts three handlers on one event: a plain one, one that reads a record, and another plain one.
// sitDown has to come first, since it creates the link whose dispatcher takes the routes.
struct Dispatcher : EveryVariant {
    Dispatcher() {
        sitDown();
        constexpr Event kGroup{Pool::GROUP_CARDS, Points::GROUP_CARD};
        link->dispatcher.route(kGroup, [this] { steps.emplace_back("before"); });
        link->dispatcher.route<GroupbuttonClickEventRecievedData>(kGroup, [this](const auto& data) {
            // Lets a message choose by its data that its handler fails.
            if (data.userId == "throw") throw std::runtime_error("handler failed");
            steps.push_back(data.userId);
        });
        link->dispatcher.route(kGroup, [this] { steps.emplace_back("after"); });
    }

    void deliver(const std::string& text) {
        // The socket's own event name is deliberately another one, so a handler for the group
        // event runs only if the name inside the text decides.
        sockets.last().deliver("DECLARE", text);
        pass(kFrame);
    }

    const std::string group = isPoints() ? "GROUP_CARD" : "GROUP_CARDS";
    std::vector<std::string> steps;
};
INSTANTIATE_TEST_SUITE_P(, Dispatcher, kVariants, testing::PrintToStringParamName());

TEST_P(Dispatcher, RoutesByTheNameInTheEnvelope) {
    // An escaped quote, an escaped backslash and 100 brackets, all inside a JSON string: whoever
    // counts nesting must not count these or take the string to end early.
    const std::string brackets = R"(\"\\)" + std::string(100, '[');
    deliver(message(group, R"({"extra":")" + brackets + R"(","userId":"U"})"));
    EXPECT_THAT(steps, ElementsAre("before", "U", "after"));
}

TEST_P(Dispatcher, UnreadableDataOrAFailingHandlerEndsOnlyThatMessage) {
    const support::LogCapture log;
    for (const char* data : {"[]", "null", R"("text")", R"({"userId":"throw"})"})
        deliver(message(group, data));
    // The first handler needs no data and runs each time. The failure in the second keeps the
    // third from running, but not the next message from arriving.
    EXPECT_THAT(steps, ElementsAre("before", "before", "before", "before"));
    EXPECT_EQ(log.errors.size(), 4);
    EXPECT_TRUE(isRunning());
}

TEST_P(Dispatcher, DropsWhatIsNoMessageOfItsOwn) {
    // Nested 50,000 deep, which would exhaust the stack of a parser that recursed without a limit.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    // As long as the limit by itself, so the envelope around it takes the message over.
    const std::string huge(JsonDocument::kMaxBytes, 'x');
    for (const std::string& text : std::vector<std::string>{
             "", "nonsense", "[]", "7", "{}", "\xff{", R"({"en":[1],"eventName":{}})",
             message(group).substr(0, 20), message(group) + "}",
             message(isPoints() ? "GROUP_CARDS" : "GROUP_CARD"),
             fmt::format(R"({{"{}":"{}","data":{{}}}})", isPoints() ? "en" : "eventName", group),
             message(group, R"({"cards":)" + deep + "}"),
             R"({"en":)" + deep + R"(,"eventName":)" + deep + "}",
             message(group, R"({"userId":")" + huge + R"("})")}) {
        deliver(text);
        EXPECT_THAT(steps, IsEmpty()) << text.substr(0, 60);
    }
    EXPECT_TRUE(isRunning());
    // The oversized text must not end up in the log file either.
    EXPECT_THAT(device.folder.read("game.text"), testing::Not(testing::HasSubstr("xxxxxxxx")));
}

}  // namespace
}  // namespace rummy
