/*
 * Checks where cards, labels and decks lie after a deal, a toss or a new grouping. The tests post
 * a server message, let the clock run until the animation has reached a known point, and compare
 * positions, faces and texts. Expected values that differ go through `either`, which takes the one
 * for Deals and Pool first and the one for Points second.
 */
#include "support/scripted_table.h"

namespace support {
namespace {

TABLE_SUITE(Layout, EVERY_VARIANT);

// `to` is excluded, so `slice(3, 12)` gives nine cards.
CardIds slice(int from, int to) {
    return {kDealt.begin() + from, kDealt.begin() + to};
}

TEST_P(Layout, DealTurnsTheCardsFromTheRightAndThenShowsTheDecks) {
    sitDown(2, 0);
    postDeal();
    run(2);
    const auto cards = rummy::cardsIn(*node("MyCards"));
    ASSERT_EQ(cards.size(), 13);
    // Two seconds in, the deal is half done: the rightmost card shows its face while the leftmost
    // has none yet.
    EXPECT_FALSE(cards.front()->hasIdentifier);
    EXPECT_EQ(cards.back()->identifier(), kDealt.back());
    EXPECT_FALSE(isOnShow("tableCard"));

    // A second deal takes the place of the first.
    postDeal();
    run(3.5);
    EXPECT_EQ(handOnShow(), kDealt);
    EXPECT_EQ(topOfPile(), kFirstOpenCard);
    EXPECT_EQ(spriteOf("tableCard/" + kWildCard + "/cardImage"), "D_5_0");
    EXPECT_TRUE(isOnShow("tableCard"));
    EXPECT_EQ(textOf("playerScore"), either("0", "80"));
}

TEST_P(Layout, TossGivesEachSeatItsCardAndNamesTheWinner) {
    sitDown(2, 1);
    send("TOSS_CARD", wire(rummy::TossCardEventRecievedData{
                          .tossWinnerPlayer = {.card = "S_14_0_1", .message = "You won the toss"},
                          .tossDetail = {{"player0", 0, "", "H_3_0_1"}, {"me", 1, "", "S_14_0_1"}}}));
    run(1);
    const auto offset = [&](const char* card, const char* anchor) {
        return node(card)->worldPosition() - node(anchor)->worldPosition();
    };
    // The own seat is drawn at `user0` whatever its number, which is 1 here.
    EXPECT_EQ(offset("seats/S_14_0_1", "user0"), (Vec2{either(105.F, 103.F), 200}));
    EXPECT_EQ(offset("seats/H_3_0_1", "user3"), (Vec2{0, either(-245.F, -200.F)}));
    EXPECT_THAT(facesIn("seats"), testing::UnorderedElementsAre("S_14_0_1", "H_3_0_1"));
    run(0.7);
    EXPECT_TRUE(showsText("You won the toss"));
    run(1.3);
    EXPECT_THAT(facesIn("seats"), testing::IsEmpty());
}

TEST_P(Layout, GroupsLieApartUnderTheirLabels) {
    startOwnTurn();
    postHand("CARDS_IN_SORTS", {{slice(0, 3), "Pure Sequence", 0},
                                {slice(3, 12), either("Invalid", "InValid"), 18},
                                {slice(12, 13), "Wild Card", 0}});
    run(0.2);

    const float width = node("MyCards")->extent().x;
    // In Deals and Pool the width less three gaps is shared by 13 cards: a width of 1666 gives
    // (1666 - 366) / 13 = 100. Points takes off 174 and two gaps, and shares the rest among 12
    // steps.
    const float step = either((width - 3 * 122) / 13, (width - 174 - 2 * 121) / 12);
    const float first = either(115.F, 87.F) - width / 2;
    const auto cards = node("MyCards")->children();
    EXPECT_NEAR(cards[0]->position.x, first, 0.01);
    // Card 3 opens the second group, so it lies three steps and one gap from the first: 422 with a
    // step of 100 and a gap of 122.
    EXPECT_NEAR(cards[3]->position.x, first + 3 * step + either(122, 121), 0.01);

    const auto labels = node("groupTypeGamobjectHolder")->children();
    // There are three groups but two labels, as the lone wild card gets none.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_NEAR(labels[0]->position.x, cards[1]->position.x, 0.01);
    EXPECT_NEAR(labels[0]->size.x, 2 * step + 174, 0.01);
    EXPECT_TRUE(showsText("Pure Sequence"));
    EXPECT_TRUE(showsText(either("Invalid (18)", "InValid (18)")));
    EXPECT_FALSE(isOnShow("sortButton"));
}

// The second group is the same set both times. Its icon depends on the first group, and an impure
// sequence is not enough.
TEST_P(Layout, NoGroupIsValidWithoutAPureSequence) {
    startOwnTurn();
    const auto valid = scene().values("hand").sprite("valid");
    for (const std::string first : {"Pure Sequence", "Impure Sequence"}) {
        postHand("END_DRAG", {{slice(0, 3), first, 0}, {slice(3, 13), "Set", 0}});
        frame();
        const auto icon = node("groupTypeGamobjectHolder")->children().back()->find("groupTypeSprite");
        EXPECT_EQ(icon->image->sprite == valid, first == "Pure Sequence");
    }
}

TEST_P(Layout, HandIsTheServersWhateverItHeldBefore) {
    startOwnTurn();
    // The hand goes from more cards than were dealt to a single one and back to the deal, so card
    // nodes have to be both dropped and added.
    for (const auto& cards : {dealtWith({"C_2_0_1", "C_3_0_1"})[0].group, slice(0, 1), kDealt}) {
        Groups singles;
        for (const auto& card : cards) singles.push_back({{card}, "Invalid", 1});
        postHand("END_DRAG", singles);
        run(0.2);
        EXPECT_EQ(handOnShow(), cards);
    }
}

}  // namespace
}  // namespace support
