#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/module_driver.h"
#include "table/card_detail_holder.h"

namespace rummy {

inline constexpr int kLastStep = 17;

/// What the player has to tap, in each step that waits for a tap.
inline const std::map<int, std::string> kTaps{
    {3, "sortButton"}, {4, "ClosedCard"},     {5, "MyCards/H_10_0"}, {6, "descardButton"},
    {8, "OpenCardBg"}, {10, "MyCards/H_4_0"}, {11, "finishButton"},  {16, "declairButton"}};

/// A first-time player in one of the three scenes, who follows the tutorial by the pointer alone.
class PracticeTable : public support::ModuleDriver {
public:
    explicit PracticeTable(const std::string& sceneName, bool isFirstTime = true,
                           Vec2 screen = {1920, 1080}) {
        options.screenSize = screen;
        configuration["data"]["lobbyData"]["IsFTUE"] = isFirstTime;
        launch(sceneName);
    }

    int step() const { return log.count("NextSTAPE ||"); }
    bool isPoints() { return scene().name() == "PointRummy"; }
    std::string hint() { return node("fTUEPopupText")->label.value().text; }

    int countOnShow(const std::string& name) {
        int count = 0;
        scene().root()->forEachNode(
            [&](platform::Node& each) { count += each.name == name && each.isOnShow(); });
        return count;
    }

    std::vector<std::string> cardsOf(const std::string& holder) {
        std::vector<std::string> names;
        for (const auto& card : cardsIn(*node(holder))) names.push_back(card->identifier());
        return names;
    }

    /// Plays until `wanted` has just begun or, for a step that is over within a frame, has just passed.
    void playTo(int wanted) {
        while (step() < wanted) {
            const int running = step();
            if (kTaps.contains(running)) tap(awaitTarget());
            if (!runUntil([&] { return step() > running; }, 10)) {
                throw std::runtime_error("The tutorial is stuck in step " + std::to_string(running));
            }
        }
    }

    void waitForHand() {
        if (!runUntil([&] { return countOnShow("handImage") > 0; }, 5))
            throw std::runtime_error("No hand points at anything");
    }

    /// Waits until the hand points and the running step's target takes a tap. A hand may point a little
    /// before then.
    NodeRef awaitTarget() {
        waitForHand();
        const int running = step();
        const auto target = node(kTaps.at(running));
        if (!runUntil([&] { return canReach(target); }, 5))
            throw std::runtime_error("Nothing to tap in step " + std::to_string(running));
        return target;
    }
};

}  // namespace rummy
