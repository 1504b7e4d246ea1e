#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "results/seated_player.h"

namespace results_test {
namespace {

constexpr int kLeastTextPixels = 24;
constexpr int kLeastTapPixels = 88;
const std::string kLongName = "Ashwathamaa Raghavan";

struct Box {
    int left, top, right, bottom;

    static Box of(const json& node) {
        const std::vector<int> rect = node.at("rect");
        return {rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3]};
    }
    /// As large as a fingertip needs, about the same middle.
    Box reach() const {
        const int halfWidth = std::max(right - left, kLeastTapPixels) / 2;
        const int halfHeight = std::max(bottom - top, kLeastTapPixels) / 2;
        const int x = (left + right) / 2;
        const int y = (top + bottom) / 2;
        return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
    }
    bool contains(const Box& other) const {
        return left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom;
    }
    bool meets(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

bool isWithin(const std::string& path, const std::string& outer) {
    return path.starts_with(outer + '/');
}
std::string parentOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

/// Texts on show that are less than 24 pixels high.
Texts smallTexts(const json& nodes) {
    Texts faults;
    for (const json& node : nodes) {
        if (!node.contains("text") || node.at("text").get<std::string>().empty()) continue;
        const int height = node.at("textSize");
        if (height < kLeastTextPixels) {
            faults.push_back(fmt::format("{} \"{}\" is {} px high", node.at("path").get<std::string>(),
                                         node.at("text").get<std::string>(), height));
        }
    }
    return faults;
}

/// The buttons that take taps from the 88 x 88 reach of the button at `index`. Drawn later is nearer the
/// finger. A button that another covers whole is shielded on purpose, and the margin of a small one gives way
/// to a neighbour hit outright.
Texts tapsTakenFrom(const std::vector<json>& buttons, std::size_t index) {
    const std::string path = buttons[index].at("path");
    const Box own = Box::of(buttons[index]);
    const Box reach = own.reach();
    // A larger button needs no margin, and may well have others on top of it, as a backdrop has.
    if (reach.right - reach.left == own.right - own.left &&
        reach.bottom - reach.top == own.bottom - own.top) {
        return {};
    }
    Texts thefts;
    for (std::size_t otherIndex = 0; otherIndex < buttons.size(); ++otherIndex) {
        const std::string otherPath = buttons[otherIndex].at("path");
        const Box other = Box::of(buttons[otherIndex]);
        if (otherIndex == index || isWithin(path, otherPath) || isWithin(otherPath, path)) continue;
        const bool isAbove = otherIndex > index;
        if (isAbove && other.contains(own)) return {};
        const bool isSibling = parentOf(path) == parentOf(otherPath);
        if ((isAbove || isSibling) && reach.meets(other)) {
            thefts.push_back(fmt::format("{} takes taps from {}", otherPath, path));
        }
    }
    return thefts;
}

/// At 1920 x 1080, every text on show is 24 pixels high at least, and every button takes taps over 88 x 88,
/// which no other button takes from it.
Texts faultsOn(const json& nodes) {
    Texts faults = smallTexts(nodes);
    std::vector<json> buttons;
    std::ranges::copy_if(nodes, std::back_inserter(buttons),
                         [](const json& node) { return node.value("button", false); });
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const Texts thefts = tapsTakenFrom(buttons, index);
        faults.insert(faults.end(), thefts.begin(), thefts.end());
    }
    return faults;
}

class Legibility : public AtTable {
protected:
    void SetUp() override {
        configuration["data"]["selfUserDetails"]["displayName"] = kLongName;
        startRound();
    }

    void expectLegible(const std::string& screen) { EXPECT_THAT(faultsOn(dump()), ElementsAre()) << screen; }
};

TEST_P(Legibility, HoldsOnTheTableTheMenuAndTheRules) {
    run(1);
    expectLegible("table");
    tap("settingButton");
    run(0.6);
    expectLegible("menu");
    tap("helpButton");
    run(0.6);
    expectLegible("rules");
}

/// Points ends on a result board of its own.
class LegibleRoundBoard : public Legibility {};

TEST_P(LegibleRoundBoard, HoldsWithTheLongestNames) {
    json entries = json::array();
    for (int seat = 0; seat < 2; ++seat) {
        entries.push_back({{"userName", kLongName},
                           {"seatIndex", seat},
                           {"DealScore", 80},
                           {"gameScore", 200},
                           {"cards", declaredHand()},
                           {"Status", seat == 0 ? "ELIMINATED" : "WIN"},
                           {"isDeclared", true}});
    }
    send("SCORE_BORAD", {{"tableId", kTableId},
                         {"timer", 10},
                         {"trumpCard", {"H_6_J_1"}},
                         {"scoreBoradTable", entries},
                         {"message", "Next deal in 0 seconds"}});
    run(1);
    ASSERT_TRUE(isOnShow("scoreBoardContent"));
    expectLegible("round board");
}

INSTANTIATE_TEST_SUITE_P(Variant, Legibility, testing::Values(EVERY_VARIANT), variantName);
INSTANTIATE_TEST_SUITE_P(Variant, LegibleRoundBoard, testing::Values(DEALS_AND_POOL), variantName);

}  // namespace
}  // namespace results_test
