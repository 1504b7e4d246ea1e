#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/scripted_table.h"

namespace results_test {

using nlohmann::json;
using rummy::Dialect;
using support::kTableId;
using support::variantName;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

/// Thirteen cards in groups of 3, 3, 3 and 4. The second has a wild card, and the last two are not valid.
inline json declaredHand() {
    return json::parse(R"([
        {"group": ["S_2_0_1", "S_3_0_1", "S_4_0_1"], "groupType": "pure", "cardPoints": 0},
        {"group": ["H_10_0_1", "C_6_J_1", "H_12_0_1"], "groupType": "impure", "cardPoints": 0},
        {"group": ["D_9_0_1", "C_9_0_1", "J_J_J_1"], "groupType": "InValid", "cardPoints": 0},
        {"group": ["D_14_0_1", "C_13_0_2", "S_8_0_2", "H_5_0_2"], "groupType": "set", "cardPoints": 33}])");
}

/// A player in seat 0 of a table for two, in its second round, with eyes for boards and popups.
class SeatedPlayer : public support::ScriptedTable {
public:
    explicit SeatedPlayer(Dialect dialect, int pool = 101) : ScriptedTable(dialect) {
        poolSize = pool;
        round = 2;
        sitDown(2, 0);
    }

    void joinRound(int number) {
        round = number;
        join(seatList(seats));
    }

    /// Deals the hand, and starts the other player's turn.
    void startRound() {
        postDeal();
        run(6);
        startTurn();
    }

    void startTurn() {
        postTurn(1);
        frame();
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
};

/// Runs each of its tests in the variants that it is instantiated with.
class AtTable : public testing::TestWithParam<Dialect>, public SeatedPlayer {
protected:
    AtTable() : SeatedPlayer(GetParam()) {}
};

class AtPointsTable : public testing::Test, public SeatedPlayer {
protected:
    AtPointsTable() : SeatedPlayer(Dialect::Points) {}
};

}  // namespace results_test
