/*
 * Plays the scripted practice hand in the three scenes and checks it by what is drawn, what is
 * logged and what reaches the fake network. A Script test moves along with playTo, which makes the
 * taps that the steps on the way wait for and never goes back, so a test has to visit its steps in
 * rising order. What is lit is told from the drawing order: whatever comes after the node
 * fTUEBlurImg lies above the dimmer. The last two tests do without the fixture.
 */
#include <gmock/gmock.h>

#include "platform/scene/view.h"
#include "tutorial/hint_popup.h"
#include "tutorial/practice_table.h"

namespace rummy {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Names = std::vector<std::string>;

class Script : public testing::TestWithParam<const char*>, public PracticeTable {
public:
    Script() : PracticeTable(GetParam()) {}

    /// The hand's cards that are drawn above the dimmer.
    Names litCards() {
        Names names;
        bool isAbove = false;
        for (const auto& shown : platform::nodesOnShow(*scene().root())) {
            const auto card = shown.node->as<CardDetailHolder>();
            if (isAbove && card && card->Mytag == Tag::Player13Card) names.push_back(card->identifier());
            // The flag turns only after the node itself has been looked at, so whatever is drawn
            // before the dimmer stays out, and so does the dimmer.
            isAbove |= shown.node->name == "fTUEBlurImg";
        }
        return names;
    }

    /// Whether the node is drawn above the dimmer.
    bool isLit(std::string_view path) {
        const auto wanted = node(path);
        bool isAbove = false;
        for (const auto& shown : platform::nodesOnShow(*scene().root())) {
            if (shown.node->ref() == wanted) return isAbove;
            isAbove |= shown.node->name == "fTUEBlurImg";
        }
        // A node that is not on show counts as unlit.
        return false;
    }

    /// For each part of the own seat that is on show, its picture, its points and its "You" plate where it
    /// has one, whether it is drawn above the dimmer.
    std::vector<bool> ownSeatLighting() {
        std::vector<bool> parts;
        bool isAbove = false;
        for (const auto& shown : platform::nodesOnShow(*scene().root())) {
            const auto& part = *shown.node;
            // The opponent's picture has the same name, so the path has to tell whose it is.
            const bool isOwnPicture =
                part.name == "playerProfilePic" && part.path().find("/user0/") != std::string::npos;
            const bool isYou = part.label && part.label->text == "You";
            if (isOwnPicture || isYou || part.name == "playerScore") parts.push_back(isAbove);
            isAbove |= part.name == "fTUEBlurImg";
        }
        return parts;
    }

    /// Taps all over the screen and drags every card, sparing the skip button and what the step waits for.
    void fidget(const NodeRef& awaited) {
        // The bounds are taken anew for each point, so a target that moves meanwhile is still
        // spared.
        const auto isSpared = [&](Vec2 pixel) {
            return drive::pixelBounds(scene(), *awaited).contains(pixel) ||
                   drive::pixelBounds(scene(), *node("skipButton")).contains(pixel);
        };
        const Vec2 screen = scene().screenSize();
        // On a screen of 1920 by 1080 this makes 21 columns, from 40 to 1840, and 12 rows, from 40
        // to 1030.
        for (int x = 40; x < screen.x; x += 90) {
            for (int y = 40; y < screen.y; y += 90) {
                const Vec2 pixel{float(x), float(y)};
                if (!isSpared(pixel)) tapAt(pixel);
            }
        }
        for (const auto& card : cardsIn(*node("MyCards"))) {
            drag(centreOf(card->node), centreOf(node("OpenCardBg")), 3);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, Script, testing::Values("DealRummy", "PoolRummy", "PointRummy"),
                         [](const auto& scene) { return scene.param; });

TEST_P(Script, PlaysThePracticeHandToItsEndWithoutTheNetwork) {
    playTo(3);
    waitForHand();
    EXPECT_EQ(textOf("user3/playerUserName"), isPoints() ? "TARVO" : "MELKA");
    EXPECT_TRUE(isOnShow("user3/dealer"));
    EXPECT_FALSE(isOnShow("playingOverView"));
    EXPECT_EQ(litCards().size(), 13U);
    EXPECT_EQ(textOf("playerScore"), "80");
    if (isPoints()) {
        EXPECT_EQ(log.count("SetClosedCard||Loopcount2"), 1);
    }

    playTo(6);
    EXPECT_EQ(cardsOf("MyCards").back(), "H_10_0");
    EXPECT_EQ(textOf("playerScore"), "18");

    playTo(7);
    // playTo stops as soon as step 7 is logged, so the discarded card gets a second to reach the
    // pile.
    run(1);
    EXPECT_THAT(cardsOf("OpenCardBg"), ElementsAre("S_11_0", "H_10_0"));
    EXPECT_EQ(textOf("playerScore"), "8");
    EXPECT_TRUE(isOnShow("user3/timer"));

    playTo(8);
    EXPECT_THAT(cardsOf("OpenCardBg"), ElementsAre("H_10_0", "S_4_0"));
    EXPECT_FALSE(isOnShow("user3/timer"));

    playTo(13);
    EXPECT_THAT(cardsOf("finishCardHolder"), ElementsAre("H_4_0"));
    EXPECT_EQ(textOf("playerScore"), "0");
    // Steps 13 to 15 light the hand in parts of 7, 3 and 3 cards, which make up all 13 with none
    // lit twice.
    EXPECT_THAT(litCards(), ElementsAre("S_10_0", "S_11_0", "S_12_0", "S_13_0", "S_3_0", "S_5_0", "S_4_0"));
    EXPECT_EQ(countOnShow("groupGlow"), 2);
    playTo(14);
    EXPECT_THAT(litCards(), ElementsAre("H_14_0", "C_6_J_1", "H_3_0"));
    playTo(15);
    EXPECT_THAT(litCards(), ElementsAre("H_7_0", "D_7_0", "0_0_0"));
    EXPECT_EQ(countOnShow("groupGlow"), 1);
    EXPECT_FALSE(isOnShow("declairButton"));

    playTo(kLastStep);
    // The two waits bracket the moment at which the game goes online: no link 4.9 seconds after
    // the last step began, one at 5.1.
    run(4.9);
    EXPECT_EQ(hint(), "Congratulations, You Won!");
    EXPECT_THAT(fakes.sockets.links, IsEmpty());
    EXPECT_THAT(fakes.http.requests, IsEmpty());
    run(0.2);
    EXPECT_EQ(fakes.sockets.links.size(), 1U);
    EXPECT_TRUE(isOnShow("loader"));
}

TEST_P(Script, TheOwnSeatIsLitWholeWhileItIsLifted) {
    const std::size_t parts = isPoints() ? 3 : 2;
    for (const auto& [step, isLifted] :
         std::vector<std::pair<int, bool>>{{3, true}, {6, true}, {7, false}, {8, true}, {16, true}}) {
        SCOPED_TRACE(step);
        playTo(step);
        run(0.6);
        // Each alone would pass on an empty list, so the count makes sure that the parts were
        // found.
        EXPECT_THAT(ownSeatLighting(), AllOf(SizeIs(parts), Each(isLifted)));
    }
}

TEST_P(Script, TheHandThatPointsAtTheClosedDeckGoesOnToThePickedCard) {
    playTo(4);
    waitForHand();
    // The node is held from step 4 on, so a second hand put up in place of the first would not do.
    const auto pointing = node("pointingHand");
    playTo(5);
    for (int frames = 0; frames < 60; ++frames) {
        ASSERT_TRUE(pointing && pointing->isOnShow()) << "frame " << frames;
        frame();
    }
    const auto bounds = [&](std::string_view name) { return drive::pixelBounds(scene(), *node(name)); };
    EXPECT_FALSE(bounds("MyCards/H_10_0").intersection(bounds("handImage")).isEmpty());
}

TEST_P(Script, TheClosedDeckGoesBackUnderTheDimmerAsSoonAsTheOpponentHasPicked) {
    playTo(7);
    run(0.6);
    EXPECT_TRUE(isLit("ClosedCard"));
    const int picks = log.count("ClickOnCloseDeck");
    ASSERT_TRUE(runUntil([&] { return log.count("ClickOnCloseDeck") > picks; }, 5));
    EXPECT_FALSE(isLit("ClosedCard"));
    EXPECT_TRUE(isLit("user3/playerProfilePic"));
    EXPECT_FALSE(isLit("OpenCardBg"));
}

TEST_P(Script, OnlyTheAwaitedTapHasAnyEffect) {
    // The map gives the steps in rising order, and the next playTo makes the tap that the
    // fidgeting left out, which shows that the step still takes it.
    for (const auto& [waiting, target] : kTaps) {
        SCOPED_TRACE(target);
        playTo(waiting);
        awaitTarget();
        const auto cards = cardsOf("MyCards");
        // Error lines are taken off, so only a change in the number of other lines fails the test.
        const int logged = log.lines.size() - log.errors.size();

        fidget(node(target));
        EXPECT_EQ(step(), waiting);
        EXPECT_EQ(cardsOf("MyCards"), cards);
        EXPECT_EQ(log.lines.size() - log.errors.size(), logged) << log.lines.back();
        EXPECT_FALSE(isOnShow("finishGamePopUp"));
    }
    playTo(kLastStep);
    EXPECT_THAT(fakes.sockets.links, IsEmpty());
}

TEST_P(Script, AButtonTappedBeforeItsTurnDoesNothing) {
    playTo(3);
    // Tapped at once instead of through awaitTarget, which would wait until the button takes the
    // tap.
    tap("sortButton");
    EXPECT_TRUE(isOnShow("sortButton"));

    playTo(6);
    run(0.2);
    // Step 6 does wait for descardButton, but 0.2 seconds in it does not take the tap yet;
    // finishButton has its turn in step 11.
    tap("descardButton");
    tap("finishButton");
    EXPECT_EQ(step(), 6);
    EXPECT_FALSE(isOnShow("finishGamePopUp"));
    playTo(kLastStep);
    EXPECT_THAT(fakes.sockets.links, IsEmpty());
}

TEST_P(Script, AHintThatEndsByItselfIsTypedOutFirst) {
    const std::map<int, std::string> hints{
        {1, "Welcome to Rummy Game!"},
        {2, "Let's play a practice match before you Join a real game!"},
        {7, "Wait for your next turn"},
        {12, "Great! you have a rummy!"},
        {14, "And 1 Impure sequence (A joker is used)"},
        {15, "One Set (Same number of different suit, a joker can be used)"}};
    for (const auto& [ended, text] : hints) {
        // The popup still holds the ended step's hint when the next step has just begun, so a hint
        // cut short would show here as a part of its text.
        playTo(ended + 1);
        EXPECT_EQ(hint(), text);
    }
}

TEST_P(Script, StandsStillWhileOfflineAndGoesOnWhereItStood) {
    playTo(15);
    fakes.device.reachable = false;
    ASSERT_TRUE(runUntil([&] { return isOnShow("internetGonePanal"); }, 1.1));
    const auto frozen = dump();
    run(30);
    EXPECT_EQ(dump(), frozen);
    module().setPaused(true);
    module().setPaused(false);

    fakes.device.reachable = true;
    ASSERT_TRUE(runUntil([&] { return !isOnShow("internetGonePanal"); }, 1.1));
    // The 30 seconds offline do not count towards step 15, which still lasts at least 2.5 seconds
    // more.
    run(2.5);
    EXPECT_EQ(step(), 15);
    playTo(kLastStep);
    EXPECT_FALSE(isOnShow("loader"));
    EXPECT_THAT(fakes.sockets.links, IsEmpty());
}

TEST(TutorialLayout, TheHandIsOnItsTargetAndTheHintCoversNoCardOnAnyScreen) {
    // Points fits 3:2 by its height, which makes the narrowest table of all.
    for (const platform::Vec2 screen : {platform::Vec2{1024, 768}, {1620, 1080}, {2400, 1080}}) {
        for (const char* sceneName : {"PoolRummy", "PointRummy"}) {
            SCOPED_TRACE(fmt::format("{} {}", sceneName, screen.x));
            PracticeTable game(sceneName, true, screen);
            const auto bounds = [&](std::string_view name) {
                return drive::pixelBounds(game.scene(), *game.node(name));
            };
            for (const auto& [waiting, target] : kTaps) {
                game.playTo(waiting);
                game.awaitTarget();
                game.run(0.8);
                // The ring has to be centred within the target, while the hand need only overlap
                // it.
                EXPECT_TRUE(bounds(target).contains(bounds("ringIMG").centre())) << target;
                EXPECT_FALSE(bounds(target).intersection(bounds("handImage")).isEmpty()) << target;
            }
            EXPECT_GT(bounds("fTUEPopup").min.x, 0);
            for (const char* cards : {"MyCards", "C_6_0", "ClosedCard", "user3/playerProfilePic"}) {
                EXPECT_TRUE(bounds("fTUEPopup").intersection(bounds(cards)).isEmpty()) << cards;
            }
        }
    }
}

TEST(HintPopup, TypesWholeCharactersAndObeysItsMarkers) {
    support::ModuleDriver game;
    game.openUnwired("PointRummy");
    // No step has these numbers, so the scene replaces nothing.
    const HintRules rules{.texts = {{91, "₹X8!Xno"}, {92, "a8b"}}, .secondsPerCharacter = 1, .heartGap = 2};
    HintPopup popup(game.scene(), rules);
    popup.fTUEPopupMove([] {});
    const auto typedBy = [&](int step, int seconds) {
        Names shown;
        popup.SetText(step);
        for (int second = 0; second < seconds; ++second) {
            // One look per second matches secondsPerCharacter, so each entry is one character of
            // the text further until the text is over.
            game.run(1);
            shown.push_back(game.node("fTUEPopupText")->label.value().text);
        }
        return shown;
    };

    // X opens a gap of heartGap = 2 spaces and shows the heart, and the second X ends the text, so
    // "no" does not appear. The 8 stands for itself here, but becomes a line break in text 92. The
    // rupee sign takes three bytes in UTF-8 and still comes whole in the first second.
    EXPECT_THAT(typedBy(91, 7), ElementsAre("₹", "₹  ", "₹  8", "₹  8!", "₹  8!", "₹  8!", "₹  8!"));
    EXPECT_TRUE(game.isOnShow("heart"));
    EXPECT_THAT(typedBy(92, 3), ElementsAre("a", "a\n", "a\nb"));
    EXPECT_FALSE(game.isOnShow("heart"));
}

}  // namespace
}  // namespace rummy
