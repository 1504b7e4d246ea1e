/*
 * Checks that hand, pile and buttons end up right when answers arrive while earlier ones are still
 * being animated. Bursts keeps a model of the own hand and the open pile, and changes it with each
 * message that it posts. A round is a chain of turns, each a pick, perhaps a regrouping, and then
 * a discard or a wrong finish. Once the cards rest, the screen has to match the model. The later
 * tests post fixed sequences with little or no time between the messages.
 */
#include <random>

#include "support/scripted_table.h"

namespace support {
namespace {

/// Plays legal moves at three seats, and lets the answers arrive at random spacing, down to none.
class Bursts : public TableTest {
protected:
    // Seeding and resetting the model here makes a round depend on its seed alone, so a failing
    // one can be replayed by its number.
    void playRound(unsigned seed) {
        random.seed(seed);
        hand = dealtWith();
        pile = {kFirstOpenCard};
        nextCard = 0;
        postDeal();
        // Between 1 and 12 moves, going round seats 0, 1 and 2.
        for (int seat = 0, moves = 1 + roll(12); moves > 0; --moves, seat = (seat + 1) % 3) playTurn(seat);
    }

    CardIds heldCards() const {
        CardIds cards;
        for (const auto& group : hand) cards.insert(cards.end(), group.group.begin(), group.group.end());
        return cards;
    }

    CardIds pile;

private:
    int roll(int sides) { return static_cast<int>(random() % sides); }

    void pause() {
        // Three of the eight gaps are zero, so about three pauses in eight let the next message
        // follow at once.
        const std::array gaps{0.0, 0.0, 0.0, 0.02, 0.1, 0.29, 0.45, 0.8};
        run(gaps.at(roll(gaps.size())));
    }

    void regroup(CardIds cards) {
        std::ranges::shuffle(cards, random);
        // The first group gets 1 to 10 cards. A hand has 13 or 14 here, so at least 3 remain and
        // neither group is empty.
        const auto split = cards.begin() + 1 + roll(10);
        hand = {{{cards.begin(), split}, "Invalid", 30}, {{split, cards.end()}, "Invalid", 50}};
    }

    void playTurn(int seat) {
        pause();
        postTurn(seat);
        pause();
        const bool isOwn = seat == ownSeat;
        auto card = pickFor(seat);
        if (roll(3) == 0) {
            regroup(heldCards());
            postHand("END_DRAG", hand);
            pause();
        }

        if (isOwn) {
            // `pickFor` has already added the picked card, so there are 14 to choose from. The one
            // that goes may differ from the one picked.
            auto cards = heldCards();
            card = cards.at(roll(14));
            std::erase(cards, card);
            regroup(cards);
        }
        // Holds for both endings below: a card from a finish that is declared wrong lands on the
        // pile just as a discard does.
        pile.push_back(card);
        if (!isOwn && roll(5) == 0) {
            postFinish(seat, card, {});
            pause();
            postDeclaration(seat, false);
        } else {
            postDiscard(seat, pile, isOwn ? hand : Groups());
        }
        if (roll(8) == 0) {
            pause();
            // The reshuffle keeps the top card alone, so the next pick from the pile still finds
            // one.
            pile = {pile.back()};
            post("RESUFFAL_CARD", {{"opendDeck", pile}});
        }
    }

    std::string pickFor(int seat) {
        // The pile has a card at this point: a round starts with one, and each turn puts one back.
        // Closed picks get numbers from 2 up, at most 13 after twelve moves, so no two in a round
        // are alike.
        const bool fromPile = roll(2) == 0;
        auto card = fromPile ? pile.back() : "C_" + std::to_string(2 + nextCard++) + "_0_3";
        if (fromPile) pile.pop_back();
        if (seat == ownSeat) {
            // The tap has to come before the answer, because a pick that was never asked for costs
            // the link. It goes to the closed deck even when the card comes from the pile.
            tapClosedDeck();
            auto cards = heldCards();
            cards.push_back(card);
            regroup(cards);
        }
        postPick(seat, fromPile, card, seat == ownSeat ? hand : Groups());
        pause();
        return card;
    }

    /// Past the gates, since no player could tap this soon after a turn starts.
    void tapClosedDeck() {
        frame();
        const auto card = rummy::cardsIn(*node("ClosedCard")).front()->node;
        card->pointerHandler->OnPointerClick({.under = card});
    }

    std::mt19937 random;
    Groups hand;
    int nextCard = 0;
};
INSTANTIATE_TEST_SUITE_P(Variant, Bursts, testing::Values(EVERY_VARIANT), variantName);

// All 60 rounds are played at one table without sitting down again, so whatever a round leaves
// behind can disturb the next.
TEST_P(Bursts, LeaveTheServersHandAndTopCardOnceTheCardsRest) {
    sitDown(4, 1);
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        playRound(seed);
        run(3.5);

        ASSERT_THAT(fakes.sockets.links, testing::SizeIs(1));
        ASSERT_EQ(handOnShow(), heldCards());
        ASSERT_EQ(topOfPile(), pile.back());
        ASSERT_TRUE(isOnShow("tableCard"));
        ASSERT_EQ(facesIn("ClosedCard").size(), 1);
        // A card at rest lies in its row, unturned and without a layer of its own; a leftover of a
        // flight or drag would show here.
        for (const auto& card : node("MyCards")->children()) {
            ASSERT_TRUE(card->position.y == 0 && card->turn == 0 && !card->layer) << card->name;
        }
        for (const auto& card : node("OpenCardBg")->children()) {
            ASSERT_TRUE(card->position == Vec2{} && !card->layer) << card->name;
        }
    }
}

// No time passes between the posts, so the drop overtakes the discard's flight. The sorted hand
// that follows must not turn the cards up again.
TEST_P(Bursts, ADropStaysFaceDownThoughADiscardIsStillFlying) {
    startOwnTurn();
    pick("C_2_0_1");
    postDiscard(ownSeat, {kFirstOpenCard, "C_2_0_1"}, dealtWith());
    postDrop(ownSeat, dealtWith());
    postHand("CARDS_IN_SORTS", dealtWith());
    run(1);
    EXPECT_EQ(handOnShow(), CardIds(13, "cardBack"));
}

// The verdict comes before the finish card has landed. The card still has to reach the pile, and
// the declare button must not appear when the flight ends.
TEST_P(Bursts, AFinishThatIsJudgedInFlightOffersNoDeclaration) {
    startOwnTurn();
    pick("C_2_0_1");
    postFinish(ownSeat, "C_2_0_1", dealtWith());
    postDeclaration(ownSeat, false);
    run(1);
    EXPECT_FALSE(node("declairButton")->active);
    EXPECT_EQ(handOnShow(), kDealt);
    EXPECT_EQ(topOfPile(), "C_2_0_1");
}

TEST_P(Bursts, AFinishOnTheHeelsOfItsTurnLeavesNoDrop) {
    startOwnTurn();
    postTurn(2);
    postFinish(2, "C_9_0_1", {});
    run(1);
    EXPECT_FALSE(isOnShow("dropButton"));
}

// The single request is the one for the first pick. Extra time for the same seat must not count as
// a new turn that allows another.
TEST_P(Bursts, ExtraTimeAllowsNoSecondPick) {
    startOwnTurn();
    pick("C_2_0_1");
    postTurn(ownSeat, 15, true);
    postDiscard(ownSeat, {kFirstOpenCard, "C_2_0_1"}, dealtWith());
    run(0.8);
    tap("ClosedCard");
    EXPECT_THAT(requests("PICK_CARD_FROM_CLOSE_DECK"), testing::SizeIs(1));
}

// Both late answers arrive when the round's end has already been posted. The first check falls
// within the time that a flight would take, the second after it.
TEST_P(Bursts, LateAnswersBringNothingBackToAClearedTable) {
    startOwnTurn();
    post("RESUFFAL_CARD", {{"opendDeck", {kFirstOpenCard}}});
    post(either("SCORE_BORAD", "WINNER"), Json::object());
    post("SHOW_OPENDECK_CARDS", {{"userId", "me"}});
    run(0.1);
    EXPECT_FALSE(isOnShow("descardedCardObject"));
    run(2);
    EXPECT_FALSE(isOnShow("tableCard"));
}

}  // namespace
}  // namespace support
