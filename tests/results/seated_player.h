#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/module_driver.h"

namespace results_test {

using nlohmann::json;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

inline const std::string kDeals = "DealRummy";
inline const std::string kPool = "PoolRummy";
inline const std::string kPoints = "PointRummy";
inline const std::string kTableId = "65f1c2d3e4a5b6c7d8e9f012";

/// Thirteen cards in groups of 3, 3, 3 and 4. The second has a wild card, and the last two are not valid.
inline json declaredHand() {
    return json::parse(R"([
        {"group": ["S_2_0_1", "S_3_0_1", "S_4_0_1"], "groupType": "pure", "cardPoints": 0},
        {"group": ["H_10_0_1", "C_6_J_1", "H_12_0_1"], "groupType": "impure", "cardPoints": 0},
        {"group": ["D_9_0_1", "C_9_0_1", "J_J_J_1"], "groupType": "InValid", "cardPoints": 0},
        {"group": ["D_14_0_1", "C_13_0_2", "S_8_0_2", "H_5_0_2"], "groupType": "set", "cardPoints": 33}])");
}

/// A player, "me" in seat 0, who has signed up and joined "rival" in seat 1. The test plays the server.
class SeatedPlayer : public support::ModuleDriver {
public:
    explicit SeatedPlayer(std::string variant) : variant(std::move(variant)) {}

    void sitDown(int poolSize = 101) {
        fakes.sockets.onOpen = [](support::FakeLink& opened) { opened.accept(); };
        fakes.sockets.onEmit = [this, poolSize](auto& from, const std::string& event, const std::string&) {
            if (event == "HEART_BEAT") from.deliver(event, envelope(event, json::object()));
            if (event == signUpEvent()) from.acknowledge(event, envelope(event, signUpAnswer(poolSize)));
        };
        const auto linksBefore = fakes.sockets.links.size();
        launch(variant);
        runUntil([&] { return fakes.sockets.links.size() > linksBefore && !sent(signUpEvent()).empty(); });
        frame();
        join(2);
    }

    void join(int round) {
        auto table = json::parse(R"({
            "selfPlayerData": {"userId": "me", "seatIndex": 0},
            "tableInfo": {"userTurnTimer": 30, "seats": [
                {"userId": "me", "username": "Asha", "seatIndex": 0, "userStatus": "PLAYING"},
                {"userId": "rival", "username": "Ravi", "seatIndex": 1, "userStatus": "PLAYING"}]},
            "tableState": "ROUND_TIMER_STARTED", "totalRoundTimer": -1, "totalUserTurnTimer": 30,
            "jointTable": [{"userId": "me", "name": "Asha", "si": 0, "userState": "PLAYING"},
                           {"userId": "rival", "name": "Ravi", "si": 1, "userState": "PLAYING"}]})");
        table["tableId"] = table["tableInfo"]["tableId"] = kTableId;
        table["tableInfo"]["currentRound"] = round;
        receive("JOIN_TABLE", table);
    }

    /// Deals the hand, and starts the rival's turn.
    void startRound() {
        json cards;
        for (const auto& group : declaredHand()) {
            for (const auto& card : group["group"]) cards.push_back(card);
        }
        receive("PROVIDED_CARDS",
                {{"trumpCard", {"H_6_J_1"}},
                 {"openDeckCard", {"D_2_0_1"}},
                 {"opendDeck", {"D_2_0_1"}},
                 {"closedDeck", {"D_3_0_1"}},
                 {"cards", {{{"group", cards}, {"groupType", "InValid"}, {"cardPoints", 80}}}}});
        run(6);
        startTurn();
    }

    void startTurn() {
        receive("USER_TURN_STARTED",
                {{"currentTurnUserId", "rival"}, {"currentTurnSI", 1}, {"turnTimer", 30}});
    }

    /// Takes a frame.
    void receive(const std::string& event, const json& data) {
        fakes.sockets.last().deliver(event, envelope(event, data));
        frame();
    }

    /// The data of every such request on the newest link.
    std::vector<json> sent(const std::string& event) {
        std::vector<json> requests;
        for (const auto& text : fakes.sockets.last().sent(event))
            requests.push_back(json::parse(text)["data"]);
        return requests;
    }

    void chooseFromMenu(std::string_view entry) {
        tap("settingButton");
        run(0.6);
        tap(entry);
        run(0.6);
    }

    std::vector<NodeRef> shownIn(std::string_view holder) {
        auto children = node(holder)->children();
        std::erase_if(children, [](const NodeRef& child) { return !child->isOnShow(); });
        return children;
    }

    /// Throws unless both are on show.
    bool isDrawnOver(std::string_view upper, std::string_view lower) {
        std::map<std::string, std::size_t> places;
        for (const auto& shown : dump()) places.emplace(shown["path"], places.size());
        return places.at(node(upper)->path()) > places.at(node(lower)->path());
    }

    /// Every text on show at or below the node, in the tree's order.
    static Texts textsIn(const NodeRef& top) {
        Texts texts;
        if (!top->isOnShow()) return texts;
        if (top->label) texts.push_back(top->textLayout()->shown);
        for (const auto& child : top->children()) {
            for (auto& text : textsIn(child)) texts.push_back(std::move(text));
        }
        return texts;
    }
    Texts textsIn(std::string_view path) { return textsIn(node(path)); }

    /// Empty if the picture is not on show.
    static std::string pictureIn(const NodeRef& top, std::string_view name) {
        const auto found = top->find(name);
        return found->isOnShow() && found->image->sprite ? found->image->sprite->name : "";
    }

    static std::vector<float> xsIn(const NodeRef& holder) {
        std::vector<float> xs;
        for (const auto& child : holder->children()) xs.push_back(child->position.x);
        return xs;
    }

    const std::string variant;

private:
    std::string signUpEvent() const { return variant == kPoints ? "SIGNUP" : "SIGN_UP"; }

    std::string envelope(const std::string& event, const json& data) const {
        return json{{variant == kPoints ? "eventName" : "en", event}, {"data", data}}.dump();
    }

    json signUpAnswer(int poolSize) const {
        return {{"signupResponse",
                 {{"_id", "me"},
                  {"tableId", kTableId},
                  {"chips", variant == kPoints ? json("500") : json(500)},
                  {"maximumSeat", 2},
                  {"gamePoolType", poolSize},
                  {"dealType", 2}}},
                {"gameTableInfoData", {{{"tableId", kTableId}, {"playersCount", 2}}}}};
    }
};

/// Runs each of its tests in the variants that it is instantiated with.
class AtTable : public testing::TestWithParam<std::string>, public SeatedPlayer {
protected:
    AtTable() : SeatedPlayer(GetParam()) { sitDown(); }
};

inline std::string variantName(const testing::TestParamInfo<std::string>& test) {
    return test.param;
}

class AtPointsTable : public testing::Test, public SeatedPlayer {
protected:
    AtPointsTable() : SeatedPlayer(kPoints) { sitDown(); }
};

}  // namespace results_test
