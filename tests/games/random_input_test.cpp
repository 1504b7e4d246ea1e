#include "games/player.h"
#include "platform/scene/view.h"
#include "table/texts.h"

namespace games {
namespace {

using platform::NodeRef;
using platform::Vec2;

/// A finger that taps and drags wherever it likes, short of leaving the table, on a link that answers in
/// bursts.
class Fidget {
public:
    explicit Fidget(Sitting& sitting) : sitting(sitting) {}

    void carryOnFor(double seconds) {
        for (const double end = sitting.now() + seconds; sitting.now() < end;) {
            const bool isHeld = happens(0.3);
            if (isHeld) sitting.order("hold");
            gesture();
            if (happens(0.3)) gesture();
            if (isHeld) sitting.order("release");
            if (happens(0.01) && sitting.truth().isConnected) loseLink();
            if (happens(0.5)) sitting.wait(sitting.chance(0, 0.6));
        }
    }

    /// Closes whatever was left open, as a player would.
    void tidyUp() {
        for (const char* button :
             {"leaveNoButton", "dropNoButton", "finishNoButton", "tableInformationClosedButton",
              "rummyRulesClosedButton", "settingMenuCloseButton", "scoreCardClosedButton",
              "scoreBordClosedButton", "scoreBordClosrdButton", "closediscardedCardButton"}) {
            if (!sitting.shows(button)) continue;
            sitting.wait(0.6);
            if (sitting.canReach(button)) sitting.tap(button);
        }
    }

private:
    bool happens(double share) { return sitting.chance(0, 1) < share; }

    void loseLink() {
        const int signUps = sitting.truth().signUps;
        sitting.order("cut");
        sitting.await(
            "a new link",
            [&] {
                gesture();
                return sitting.truth().signUps > signUps;
            },
            10);
    }

    void gesture() {
        const Vec2 from = somewhere();
        if (leavesTable(from)) return;
        if (happens(0.6)) return sitting.tapAt(from);

        sitting.press(from);
        Vec2 at = from;
        do {
            sitting.moveTo(at = somewhere());
            if (happens(0.2)) sitting.wait(sitting.chance(0, 0.8));
        } while (happens(0.6));
        sitting.release(at);
    }

    /// Mostly a card or a button, since little else answers.
    Vec2 somewhere() {
        const double choice = sitting.chance(0, 1);
        if (choice < 0.1) return {float(sitting.chance(0, 1920)), float(sitting.chance(0, 1080))};

        const char* area = choice < 0.45  ? "MyCards"
                           : choice < 0.7 ? "tableCard"
                           : choice < 0.8 ? "actionBar"
                                          : "Table";
        std::vector<NodeRef> targets{sitting.node(area)};
        targets.front()->forEachNode([&](const platform::Node& node) {
            if ((node.button || (node.target && choice < 0.8)) && node.isOnShow())
                targets.push_back(node.ref());
        });
        const auto index = std::size_t(sitting.chance(0, double(targets.size())));
        return sitting.centreOf(targets[index]) - Vec2{float(sitting.chance(0, 50)), 0};
    }

    bool leavesTable(Vec2 pixel) {
        platform::Scene& scene = sitting.scene();
        NodeRef node = targetAt(nodesOnShow(*scene.root()), scene.toSurface(pixel));
        while (node && !node->button) node = node->parent();
        return node && rummy::isOneOf(node->name, "leaveYesButton", "leaveButton", "scoreBordExitButton",
                                      "serverCommonPopupButton1");
    }

    Sitting& sitting;
};

class RandomInput : public testing::TestWithParam<Variant> {};

// The server reports any card that is sent but not held, and the turns are short enough to run out.
TEST_P(RandomInput, NeverSendsAStrangeCardNorLocksThePlayerOutOfTheNextTurn) {
    Sitting sitting(GetParam(), 4, "--toss human --turn-timer 7 --extra-timer 4 --bots-win-after 4 --pace 0");
    Player player(sitting);
    Fidget fidget(sitting);
    const Truth& truth = sitting.truth();
    sitting.open();

    for (int bout = 0; bout < 6; ++bout) {
        fidget.carryOnFor(sitting.chance(5, 20));
        const int turn = truth.turnCount;
        sitting.await(
            "the turn's end",
            [&] { return truth.phase != "turn" || !truth.isOwnTurn || truth.turnCount != turn; }, 15);
        fidget.tidyUp();
        player.playNextTurn();
    }
    EXPECT_TRUE(sitting.host.results.empty());
}

INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::Values(kDeals, kPool, kPoints));

}  // namespace
}  // namespace games
