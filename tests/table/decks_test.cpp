/*
 * Plays a scripted table in every variant to check its decks, the fit of the hand to the screen,
 * and its sounds and vibration. The tests begin from the player's own turn, feed in server
 * messages or taps, let time run, and then read the scene's nodes or what the fakes recorded.
 */
#include "support/scripted_table.h"

namespace support {
namespace {

TABLE_SUITE(Decks, EVERY_VARIANT);

TEST_P(Decks, AreRebuiltByAReshuffle) {
    startOwnTurn();
    const CardIds pile{"H_2_0_1", "H_3_0_1", "H_4_0_1"};
    send("RESUFFAL_CARD", {{"opendDeck", listed(pile)}, {"closedDeck", {"C_2_0_1"}}});

    run(1.5);
    EXPECT_FALSE(isOnShow("tableCard"));
    EXPECT_EQ(node("deckHolder")->childCount(), 12);
    // The twelve cards in flight are still there after 1.5 s and must be gone by 1.95 s.
    run(0.45);
    EXPECT_EQ(node("deckHolder")->childCount(), 0);
    EXPECT_EQ(facesIn("OpenCardBg"), either(CardIds{"H_3_0_1", "H_4_0_1"}, pile));
    // A request sent by this tap shows that the closed deck takes picks again after the reshuffle.
    tap("ClosedCard");
    EXPECT_EQ(requests("PICK_CARD_FROM_CLOSE_DECK").size(), 1);
}

TEST_P(Decks, ListTheOpenPileTopFirst) {
    startOwnTurn();
    tap("opendiscardedCardButton");
    ASSERT_EQ(requests("SHOW_OPENDECK_CARDS").size(), 1);
    // The server lists the top card last, so C_5_J_2 must come first in the panel.
    send("SHOW_OPENDECK_CARDS",
         {{"userId", "me"}, {either("opendDeck", "openDeckCards"), listed({"H_2_0_1", "C_5_J_2"})}});
    frame();

    EXPECT_TRUE(isOnShow("descardedCardObject"));
    EXPECT_EQ(facesIn("openDeckCardContent"), (CardIds{"C_5_J_2", "H_2_0_1"}));
    tap("closediscardedCardButton");
    EXPECT_FALSE(isOnShow("descardedCardObject"));
    EXPECT_TRUE(isOnShow("opendiscardedCardButton"));
}

TEST_P(Decks, FitTheScreen) {
    const struct {
        Vec2 screen;
        float cardScale;
        float handY;
    } cases[] = {{{1920, 1080}, 1.45F, -290},
                 {{2160, 1080}, 1.6F, -280},
                 {{2340, 1080}, 1.7F, -270},
                 {{1024, 768}, 1.45F, -290}};
    // The size is set before the turn starts, so that the table is laid out for it. Scale follows
    // the shape of the screen: 2160 by 1080 is 2:1 and gets 1.6, while 16:9 and the narrower 4:3
    // share 1.45.
    for (const auto& fit : cases) {
        options.screenSize = fit.screen;
        startOwnTurn();
        EXPECT_EQ(node("MyCards")->position.y, fit.handY);
        EXPECT_EQ(node("MyCards")->children().front()->scale.x, fit.cardScale);
        for (const auto& card : node("MyCards")->children()) EXPECT_TRUE(canReach(card));
    }
}

TEST_P(Decks, SoundAndVibrateOnlyIfThePlayerWantsIt) {
    startOwnTurn();
    EXPECT_EQ(fakes.audio.music, "backClip");
    EXPECT_EQ(std::ranges::count(fakes.audio.oneShots, "cardMove"), 17);
    EXPECT_EQ(fakes.audio.oneShots.back(), "userTurnReminder");
    EXPECT_EQ(fakes.device.vibrations, 1);

    fakes.settings.values = {{"Sound", "OFF"}, {"Vaibrate", "OFF"}};
    fakes.audio.oneShots.clear();
    startOwnTurn();
    pick("C_2_0_1");
    EXPECT_THAT(fakes.audio.oneShots, testing::IsEmpty());
    // Unlike the sounds, this count was not cleared, so 1 is still the vibration of the first
    // turn.
    EXPECT_EQ(fakes.device.vibrations, 1);
}

}  // namespace
}  // namespace support
