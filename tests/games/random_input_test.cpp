/*
 * Feeds random presses, drags, pauses and cuts of the link into a running game, and checks that an
 * orderly player can still take a turn afterwards. In each of ten bouts Player plays up to its own
 * turn, Fidget has the pointer for some seconds, and once that turn is over Fidget closes what it
 * left open and Player plays a whole turn. Fidget aims mostly at nodes that are on show, and asks
 * the sitting's chance for each decision.
 */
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
        // The time is checked only between passes, so the last one may run over.
        for (const double end = sitting.now() + seconds; sitting.now() < end;) {
            const bool isHeld = happens(0.3);
            if (isHeld) sitting.order("hold");
            gesture();
            if (happens(0.3)) gesture();
            // Depends on the same draw as the hold, so that no pass leaves the server's answers
            // held back for the next. It also comes before a possible loss of the link, which
            // needs those answers to sign up again.
            if (isHeld) sitting.order("release");
            if (happens(0.005) && sitting.truth().isConnected) loseLink();
            if (happens(0.5)) sitting.wait(sitting.chance(0, 0.4));
        }
    }

    /// Closes whatever was left open, as a player would.
    void tidyUp() {
        for (const char* button :
             {"leaveNoButton", "dropNoButton", "finishNoButton", "tableInformationClosedButton",
              "rummyRulesClosedButton", "settingMenuCloseButton", "scoreCardClosedButton",
              "scoreBordClosedButton", "scoreBordClosrdButton", "closediscardedCardButton"}) {
            if (!sitting.shows(button)) continue;
            // A window may still be opening or closing, so whether the button can be reached is
            // asked only after this pause.
            sitting.wait(0.6);
            if (sitting.canReach(button)) sitting.tap(button);
        }
    }

private:
    bool happens(double share) { return sitting.chance(0, 1) < share; }

    void loseLink() {
        const int signUps = sitting.truth().signUps;
        sitting.order("cut");
        // The condition itself makes a gesture, so the finger carries on while the link is down.
        // The count of sign-ups is taken before the cut, since a rise above it is what shows the
        // new link.
        sitting.await(
            "a new link",
            [&] {
                gesture();
                return sitting.truth().signUps > signUps;
            },
            10);
    }

    /// The app goes to the background and comes straight back.
    void blink() {
        sitting.module().setPaused(true);
        // Gives the module one frame in the paused state. Without it the two calls would follow
        // each other within the same frame.
        sitting.frame();
        sitting.module().setPaused(false);
    }

    void gesture() {
        const Vec2 from = somewhere(true);
        // Only the place of the press is checked. The moves that follow may lead over any node.
        if (leavesPlay(from)) return;
        if (happens(0.6)) return sitting.tapAt(from);

        sitting.press(from);
        Vec2 at = from;
        // Makes at least one move, and another after each with a chance of one half, so two on
        // average.
        do {
            sitting.moveTo(at = somewhere(false));
            if (happens(0.005)) blink();
            if (happens(0.15)) sitting.wait(sitting.chance(0, 0.8));
        } while (happens(0.5));
        sitting.release(at);
    }

    /// Mostly a card or a button, since little else answers. A press goes to one that is not covered.
    Vec2 somewhere(bool isPress) {
        platform::Scene& scene = sitting.scene();
        // An area listed twice is drawn twice as often: the cards in hand have 2 chances in 7, and
        // "/" has 1 in 7 and stands for any part of the screen.
        const std::array areas{"/MyCards/",   "/MyCards/", "/tableCard/", "/tableCard/", "/actionBar/",
                               "/actionBar/", "/"};
        const char* area = anyOf(areas);
        std::vector<Vec2> anywhere;
        std::vector<Vec2> inArea;
        const auto shown = nodesOnShow(*scene.root());
        for (const platform::ShownNode& each : shown) {
            if (!each.node->button && !each.node->target) continue;
            const Vec2 point = each.transform.apply(each.node->rect().at({0.2F, 0.5F}));
            // Something else may lie on top at this point. A move may still go there, but a press
            // would reach the wrong node.
            if (isPress && targetAt(shown, point).get() != each.node) continue;
            const std::string path = each.node->path();
            if (path.find(area) != std::string::npos) inArea.push_back(scene.toScreen(point));
            if (path.find("/header/") == std::string::npos) anywhere.push_back(scene.toScreen(point));
        }
        // Also covers a screen with nothing to press, so that anyOf below is not given an empty
        // list.
        if (anywhere.empty() || happens(0.05))
            return {float(sitting.chance(0, 1920)), float(sitting.chance(0, 1080))};
        return anyOf(inArea.empty() ? anywhere : inArea);
    }

    template <class List>
    typename List::value_type anyOf(const List& list) {
        // The list must not be empty. The draw is cut down to an index, so 2.9 out of 4 entries
        // gives the third.
        return list.at(std::size_t(sitting.chance(0, double(list.size()))));
    }

    // The pointer may hit a picture or label inside a button, so the search climbs to the nearest
    // parent that has one. Where there is none, the press is harmless to the test and allowed.
    bool leavesPlay(Vec2 pixel) {
        platform::Scene& scene = sitting.scene();
        NodeRef node = targetAt(nodesOnShow(*scene.root()), scene.toSurface(pixel));
        while (node && !node->button) node = node->parent();
        // A player who has dropped has little left to touch.
        if (node && node->name == "dropYesButton") return happens(0.95);
        return node && rummy::isOneOf(node->name, "leaveYesButton", "leaveButton", "scoreBordExitButton",
                                      "serverCommonPopupButton1");
    }

    Sitting& sitting;
};

class RandomInput : public testing::TestWithParam<Variant> {};

// The server reports any card that is sent but not held, and the turns are short enough to run out.
TEST_P(RandomInput, NeverSendsAStrangeCardNorLocksThePlayerOutOfTheNextTurn) {
    // An even seed seats two players, an odd one four, so both sizes are met by running with
    // different seeds.
    Sitting sitting(GetParam(), seed() % 2 == 0 ? 2 : 4,
                    "--turn-timer 7 --extra-timer 4 --bots-win-after 4 --pace 0 --board-timer 3");
    Player player(sitting);
    Fidget fidget(sitting);
    const Truth& truth = sitting.truth();
    sitting.open();

    for (int bout = 0; bout < 10; ++bout) {
        player.playUntilOwnTurn();
        fidget.carryOnFor(sitting.chance(2, 15));
        // Fidget may have ended its turn already and be in a later one. The count tells that turn
        // from the next, even if the next is the player's own again. With 7 and 4 seconds on the
        // timers, a turn is over within the 15 allowed.
        const int turn = truth.turnCount;
        sitting.await(
            "the turn's end",
            [&] { return truth.phase != "turn" || !truth.isOwnTurn || truth.turnCount != turn; }, 15);
        fidget.tidyUp();
        player.playNextTurn();
    }
    // Leaving the table hands the host a result, so an empty list shows that the player is still
    // in the game.
    EXPECT_TRUE(sitting.host.results.empty());
}

INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::Values(kDeals, kPool, kPoints));

}  // namespace
}  // namespace games
