/*
 * Seats the module at a game table and lets the test speak as the server, hiding that the variants
 * use different event and field names. `sitDown` launches the scene, answers the sign-up and seats
 * the players; after that the post helpers queue messages that take effect when a frame runs.
 * `send`, `turn` and `pick` also run frames themselves. The seat members feed the sign-up answer,
 * the seat list and the declarations alike, so they must be set before any of these. The fixture
 * and macros at the end repeat a test for several dialects.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "protocol/records/codec.h"
#include "protocol/records/responses.h"
#include "support/module_driver.h"
#include "table/card_detail_holder.h"
#include "table/card_identifier.h"
#include "table/user_data.h"

namespace support {

using rummy::CardIds;
using rummy::Dialect;
using Groups = std::vector<rummy::Card>;

inline const std::string kTableId = "table-0123456789";
/// Fives are wild.
inline const CardIds kDealt{"S_2_0_1",  "S_3_0_1", "S_4_0_1", "H_7_0_1",  "H_8_0_1",  "H_9_0_2", "D_10_0_1",
                            "C_10_0_1", "C_5_J_1", "D_2_0_1", "C_13_0_2", "H_14_0_1", "J_J_J_1"};
// Has to be a five, to agree with the dealt hand.
inline const std::string kWildCard = "D_5_0_2";
inline const std::string kFirstOpenCard = "S_12_0_2";

/// One variant of the real module, at a table whose every message the test writes. The player is "me", and
/// the one in seat N is "playerN".
class ScriptedTable : public ModuleDriver {
public:
    using Json = nlohmann::json;

    explicit ScriptedTable(Dialect dialect) : dialect(dialect) {}

    bool isPoints() const { return dialect == Dialect::Points; }
    /// What Deals and Pool have, or what Points has.
    template <class T>
    T either(T dealsAndPool, T points) const {
        // Both arguments are built before one is chosen, and they must share a type. Braced lists
        // have none to deduce, which is why `postDeclaration` writes `either<Json>`.
        return isPoints() ? points : dealsAndPool;
    }

    // The newest link. After a reconnection, posts go to the new one and `requests` no longer
    // shows what the old one sent.
    FakeLink& link() { return fakes.sockets.last(); }

    /// The message arrives with the next frame.
    void post(const std::string& event, const Json& data) { link().deliver(event, envelope(event, data)); }
    template <class Record>
    Json wire(const Record& record) const {
        // Goes through the module's own codec, so the fields carry the names that this dialect
        // reads, and comes back as JSON to be wrapped in an envelope or altered by a test.
        return Json::parse(rummy::writeRecord(record, dialect));
    }
    void send(const std::string& event, const Json& data) {
        post(event, data);
        frame();
    }

    /// The data of every request of that name on the present link.
    std::vector<Json> requests(const std::string& event) {
        std::vector<Json> all;
        for (const auto& text : link().sent(event)) all.push_back(Json::parse(text)["data"]);
        return all;
    }

    void connect() {
        // Both hooks must be in place before `launch`, which runs frames until the scene is open.
        // Heartbeats are echoed here so that a test need not answer them; other requests wait for
        // the test.
        fakes.sockets.onOpen = [](FakeLink& opened) { opened.accept(); };
        fakes.sockets.onEmit = [this](FakeLink& sender, const std::string& event, const std::string&) {
            if (event == "HEART_BEAT") sender.deliver(event, envelope(event, Json::object()));
        };
        // Indexed by the dialect's numeric value, so the order has to follow the enumerators:
        // Deals, Pool, Points. `variantName` depends on the same order.
        const std::array scenes{"DealRummy", "PoolRummy", "PointRummy"};
        launch(scenes.at(static_cast<std::size_t>(dialect)));
    }

    // Waits for the request under this dialect's name, then answers it. `seats` and `poolSize` are
    // read here, so changing them later does not alter what the module was told.
    void acknowledgeSignUp() {
        const std::string event = either("SIGN_UP", "SIGNUP");
        // A failure here leaves this function but not its caller, so the test goes on unless it
        // checks for fatal failures.
        ASSERT_TRUE(runUntil([&] { return link().isOpen() && !link().sent(event).empty(); }));
        const Json player{{"_id", "me"},          {"tableId", kTableId},      {"chips", "900"},
                          {"maximumSeat", seats}, {"gamePoolType", poolSize}, {"dealType", 2}};
        link().acknowledge(event, envelope(event, {{"signupResponse", player}}));
        frame();
    }

    // With `ownSeat` at 1, seats 0, 1 and 2 are "player0", "me" and "player2".
    std::string userAt(int seat) const { return seat == ownSeat ? "me" : "player" + std::to_string(seat); }

    /// The first `players` seats, each playing.
    Json seatList(int players, const std::string& ownStatus = "PLAYING") const {
        // `ownStatus` affects the player's own seat alone. Display names are "P0", "P1" and so on,
        // the player's included, and differ from the user ids.
        Json list = Json::array();
        for (int seat = 0; seat < players; ++seat) {
            const auto name = "P" + std::to_string(seat);
            const auto status = seat == ownSeat ? ownStatus : "PLAYING";
            list.push_back({{"userId", userAt(seat)},
                            {either("username", "name"), name},
                            {either("seatIndex", "si"), seat},
                            {either("userStatus", "userState"), status}});
        }
        return list;
    }

    // The two forms differ in shape as well as names: Points is flat, while Deals and Pool nest
    // everything in `tableInfo`. `more` is merged into the Points form, where it replaces a
    // default of the same key. `round` is read for the other form.
    void join(const Json& list, Json more = Json::object()) {
        if (isPoints()) {
            Json data{{"tableId", kTableId},           {"entryFee", 0.5},       {"jointTable", list},
                      {"tableState", "ROUND_STARTED"}, {"totalRoundTimer", -1}, {"totalUserTurnTimer", 30},
                      {"totalUserSeconderyTimer", 15}};
            data.update(more);
            send("JOIN_TABLE", data);
        } else {
            send("JOIN_TABLE", {{"tableInfo",
                                 {{"tableId", kTableId},
                                  {"seats", list},
                                  {"bootAmount", 10},
                                  {"winPrice", 37.5},
                                  {"currentRound", round}}}});
        }
    }

    void sitDown(int tableSize, int seat) {
        // The members come first: the sign-up answer sends `seats` as the table's size, and the
        // seat list needs `ownSeat` to know which entry is "me".
        seats = tableSize;
        ownSeat = seat;
        connect();
        acknowledgeSignUp();
        join(seatList(seats));
    }

    /// A pile, oldest first, in the server's order.
    CardIds listed(CardIds pile) const {
        // Points lists the newest card first, so a pile of A, B, C is sent as C, B, A. The
        // parameter is a copy, so the caller's pile keeps its order.
        if (isPoints()) std::ranges::reverse(pile);
        return pile;
    }

    // Queues the deal, with the whole hand as one group. Cards need time to land: `startOwnTurn`
    // runs 3.5 seconds before it starts a turn.
    void postDeal() {
        post("PROVIDED_CARDS", wire(rummy::ProvidedCardRecievedData{
                                   {kWildCard}, {kFirstOpenCard}, 80, {{kDealt, "Invalid", 80}}}));
    }

    void postTurn(int seat, int seconds = 30, bool isExtraTime = false) {
        post("USER_TURN_STARTED", wire(rummy::UserTurnStartedRecievedData{.currentTurnUserId = userAt(seat),
                                                                          .currentTurnSI = seat,
                                                                          .turnTimer = seconds,
                                                                          .isSecondaryTurn = isExtraTime,
                                                                          .isSeconderyTurnsRemain = true}));
    }

    /// Starts a turn, and waits until the table takes input.
    void turn(int seat) {
        postTurn(seat);
        // 48 frames of 1/60 second. Tapping sooner could meet a table that does not take input
        // yet.
        run(0.8);
    }

    /// Seat 1 of four, dealt and on turn.
    void startOwnTurn() {
        // The order matters: the player must be seated before the cards come, and the deal has to
        // finish before the turn begins.
        sitDown(4, 1);
        postDeal();
        run(3.5);
        turn(ownSeat);
    }

    // `hand` is the complete hand after the pick, with `card` already in it, as `pick` passes it.
    // Both piles use the same record, and the event name alone tells them apart.
    void postPick(int seat, bool fromOpenPile, const std::string& card, const Groups& hand) {
        const rummy::PickCardFromClosedDeskEventRecievedData pick{userAt(seat), kTableId, seat,
                                                                  42,           hand,     card};
        post(fromOpenPile ? "PICK_CARD_FROM_OPEN_DECK" : "PICK_CARD_FROM_CLOSE_DECK", wire(pick));
    }

    /// The discarded card is the last of `pile`.
    void postDiscard(int seat, const CardIds& pile, const Groups& hand) {
        // `pile` must not be empty, as its last card is read. The card is taken from the test's
        // order, before `listed` may reverse it: for A, B the discard is B in every variant,
        // though Points receives B, A.
        post("DISCARD_CARD", wire(rummy::DiscardButtonClickEventRecievedData{
                                 userAt(seat), kTableId, seat, 41, hand, {pile.back()}, listed(pile)}));
    }

    // Serves for any event whose data is just the player's regrouped hand; the caller supplies the
    // event name.
    void postHand(const std::string& event, const Groups& hand) {
        post(event, wire(rummy::SortButtonEventRecievedData{"me", kTableId, hand, 40}));
    }

    void postFinish(int seat, const std::string& card, const Groups& hand) {
        post("FINISH_TIMER_STARTED", wire(rummy::FinishButtonClickEventRecievedData{.turnTimer = 20,
                                                                                    .userId = userAt(seat),
                                                                                    .seatIndex = seat,
                                                                                    .cards = hand,
                                                                                    .finishCard = {card}}));
    }

    /// After a valid declaration every other seat has to declare.
    void postDeclaration(int seat, bool isValid) {
        std::vector<int> others;
        Json users = Json::array();
        // An invalid declaration skips the loop, so nobody else is asked to declare. For a valid
        // one by seat 1 of four, the lists hold 0, 2 and 3.
        for (int other = 0; isValid && other < seats; ++other) {
            if (other == seat) continue;
            others.push_back(other);
            users.push_back({{"userId", userAt(other)}, {"seatIndex", other}});
        }
        // The same facts in two shapes: Deals and Pool name the remaining seats as objects with a
        // user id, Points as bare seat numbers.
        post("DECLARE", either<Json>({{"isValidDeclared", isValid},
                                      {"declareUserId", userAt(seat)},
                                      {"declareSeatIndex", seat},
                                      {"timer", 20},
                                      {"massage", isValid ? "VALID" : "INVALID"},
                                      {"startDeclarTimerUser", users},
                                      {"totalPoints", 80}},
                                     {{"declareUserId", userAt(seat)},
                                      {"declareSI", seat},
                                      {"declareTimer", 20},
                                      {"message", isValid ? "DECLARED" : "WRONG_SHOW"},
                                      {"siArrayOfdeclaringTimeStart", others}}));
    }

    void postDrop(int seat, const Groups& hand) {
        // A conditional is used rather than `either` because it writes just the record that
        // belongs to the dialect; `either` would encode both.
        post(either("DROP_ROUND", "DROP"), isPoints()
                                               ? wire(rummy::PointRummy::DropEventRecievedData{
                                                     "P", "", seat, userAt(seat), kTableId, "DROP", hand})
                                               : wire(rummy::PoolRummy::DropEventRecievedData{
                                                     userAt(seat), kTableId, seat, 20, hand, true}));
    }

    /// The dealt hand in one group, with `extra` after it.
    static Groups dealtWith(const CardIds& extra = {}) {
        // Extra cards join the same group and leave its label and points as they were, so one
        // extra makes a group of 14.
        CardIds cards = kDealt;
        cards.insert(cards.end(), extra.begin(), extra.end());
        return {{cards, "Invalid", 80}};
    }

    /// Taps the closed deck, is given `card`, and waits until the hand takes input.
    void pick(const std::string& card) {
        // Needs the player's turn to be under way. The tap throws if the pointer cannot reach the
        // deck, but the reply is posted without checking that a request was sent.
        tap("ClosedCard");
        postPick(ownSeat, false, card, dealtWith({card}));
        run(0.8);
    }

    /// The faces in a holder, as they lie from left to right and from bottom to top. A card whose picture
    /// is not its own reads as that picture's name.
    CardIds facesIn(const std::string& holder) {
        auto cards = rummy::cardsIn(*node(holder));
        // The sort must be stable: cards at the same x keep the order in which `cardsIn` gave
        // them, which is what makes a stack read from bottom to top.
        std::ranges::stable_sort(cards, {},
                                 [](const rummy::CardRef& card) { return card->node->position.x; });
        CardIds faces;
        for (const auto& card : cards) {
            const auto sprite = card->cardImage->image.value().sprite;
            const auto shown = sprite ? sprite->name : "";
            // The wild mark has to be right too. A card with the right face and a wrong mark falls
            // back to the picture's name, and one without a picture reads as empty, so comparing
            // with the expected identifiers fails in both cases.
            const bool isRight = shown == rummy::faceName(card->identifier()) &&
                                 card->wildCard->active == rummy::showsWildMark(card->identifier());
            faces.push_back(isRight ? card->identifier() : shown);
        }
        return faces;
    }

    CardIds handOnShow() { return facesIn("MyCards"); }
    std::string topOfPile() {
        const auto pile = facesIn("OpenCardBg");
        return pile.empty() ? "" : pile.back();
    }

    /// The name at each of the six anchors: empty where there is no seat.
    std::vector<std::string> namesAtAnchors() {
        std::vector<std::string> names;
        // Anchors are places on the screen, not the server's seat numbers. To follow a given
        // player use `seatPart`.
        for (int anchor = 0; anchor < 6; ++anchor) {
            const auto views = node("user" + std::to_string(anchor))->children();
            names.push_back(views.empty() ? "" : views.front()->find("playerUserName")->label.value().text);
        }
        return names;
    }

    /// A part of the view that shows one of the server's seats.
    NodeRef seatPart(int seat, const std::string& part) {
        for (int anchor = 0; anchor < 6; ++anchor) {
            for (const auto& view : node("user" + std::to_string(anchor))->children()) {
                // Matches by the seat index that the view holds, because a seat may be shown at
                // any anchor.
                if (view->as<rummy::UserData>()->playerSeatIndex == seat) return view->find(part);
            }
        }
        throw std::runtime_error("No view shows seat " + std::to_string(seat));
    }

    /// The seat's status word, or an empty text while it shows none.
    std::string statusOf(int seat) {
        const auto word = seatPart(seat, "userDropViewText");
        // A hidden word may still hold an earlier text, so visibility decides.
        return word->isOnShow() ? word->label.value().text : "";
    }

    bool showsText(const std::string& text) {
        const auto nodes = dump();
        // The whole text has to match, not a part of it. Nodes without a text compare as empty, so
        // asking for an empty text finds those.
        return std::ranges::any_of(nodes, [&](const auto& shown) { return shown.value("text", "") == text; });
    }

    const Dialect dialect;
    // This and the members below are read when a message is built. Set them before `connect` or
    // `sitDown`; `sitDown` overwrites `seats` and `ownSeat`.
    int poolSize = 101;
    int round = 1;
    int seats = 2;
    int ownSeat = 0;

private:
    std::string envelope(const std::string& event, const Json& data) const {
        // Deals and Pool name the event under "en", Points under "eventName".
        return Json{{either("en", "eventName"), event}, {"data", data}}.dump();
    }
};

/// Runs each of its tests in the variants that it is instantiated with.
class TableTest : public testing::TestWithParam<Dialect>, public ScriptedTable {
protected:
    // The parameter can be read this early because GoogleTest sets it before it constructs the
    // fixture.
    TableTest() : ScriptedTable(GetParam()) {}
};

inline std::string variantName(const testing::TestParamInfo<Dialect>& info) {
    // Becomes the last part of the test's name, as in `Variant/Suite.Test/Pool`, so the entries
    // must be distinct and made of letters, digits or underscores.
    return std::array{"Deals", "Pool", "Points"}.at(static_cast<std::size_t>(info.param));
}

}  // namespace support

/// Declares a suite of `TableTest`s for the given dialects.
#define TABLE_SUITE(Suite, ...)                 \
    class Suite : public support::TableTest {}; \
    INSTANTIATE_TEST_SUITE_P(Variant, Suite, testing::Values(__VA_ARGS__), support::variantName)

// Expands to a list with commas, so it can be handed straight to `TABLE_SUITE`: with
// `EVERY_VARIANT` each test runs three times.
#define DEALS_AND_POOL rummy::Dialect::Deals, rummy::Dialect::Pool
#define EVERY_VARIANT DEALS_AND_POOL, rummy::Dialect::Points
