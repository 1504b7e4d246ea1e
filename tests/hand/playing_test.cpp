/*
 * Plays the own turn by taps and drags, and checks both the requests that go out and what the
 * answers do to the table. The server's side is scripted: nothing answers until a test posts it,
 * so a test can look at the table between request and answer, or send an answer that was not
 * expected. Request counts matter as much as their content, because a repeated tap must not ask
 * twice. Steps of the clock let cards settle before their positions are read.
 */
#include "support/scripted_table.h"

namespace support {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

const std::string kPicked = "C_2_0_1";

// Each test starts at the own turn, with the dealt hand and nothing picked yet.
class Playing : public TableTest {
protected:
    void SetUp() override { startOwnTurn(); }

    // A tap toggles: on a selected card it takes the selection back. The wait lets the card finish
    // its move.
    void select(const std::string& card) {
        tap("MyCards/" + card);
        run(0.25);
    }

    /// A card as a request names it.
    Json held(const std::string& card, int group = 0) const {
        // Deals and Pool name a card by its id alone and ignore `group`; Points sends the group's
        // index along.
        return either<Json>(card, {{"card", card}, {"groupIndex", group}});
    }
    Json only(const std::string& card, int group = 0) const { return Json::array({held(card, group)}); }

    /// The one request of that name that was sent.
    Json request(const std::string& event) {
        const auto all = requests(event);
        EXPECT_THAT(all, SizeIs(1)) << event;
        // A failed EXPECT_THAT does not end the test, so an empty list needs a value here;
        // `front()` on it would be undefined.
        return all.empty() ? Json() : all.front();
    }

    void splitHandAfter(int count) {
        postHand("CARDS_IN_SORTS", {{{kDealt.begin(), kDealt.begin() + count}, "Pure Sequence", 0},
                                    {{kDealt.begin() + count, kDealt.end()}, "Invalid", 60}});
        run(0.2);
    }

    // Leaves the player with the finish accepted, the card in its slot and the declaration still
    // to be made.
    void finishWithPickedCard() {
        pick(kPicked);
        select(kPicked);
        tap("finishButton");
        tap("finishYesButton");
        postFinish(ownSeat, kPicked, dealtWith());
        run(0.9);
    }
};
INSTANTIATE_TEST_SUITE_P(Variant, Playing, testing::Values(EVERY_VARIANT), variantName);

TEST_P(Playing, PicksSelectsAndDiscardsWithOneRequestEach) {
    EXPECT_TRUE(isOnShow("dropButton"));
    const auto deck = pixelOf(node("ClosedCard"));
    tapAt(deck);
    EXPECT_EQ(request("PICK_CARD_FROM_CLOSE_DECK"),
              (Json{{"userId", "me"}, {"tableId", kTableId}, {"currentRound", 1}}));
    // The first request is still unanswered. This tap must add none, which the count after the
    // next one confirms.
    tapAt(deck);
    postPick(ownSeat, false, kPicked, dealtWith({kPicked}));
    run(0.8);
    EXPECT_EQ(handOnShow(), dealtWith({kPicked})[0].group);
    EXPECT_FALSE(isOnShow("dropButton"));

    // Now the pick has been answered, so the tap brings a message and still no request.
    tapAt(deck);
    run(0.3);
    EXPECT_TRUE(showsText(either(" You have already picked a card ", "You have already picked a card")));
    EXPECT_THAT(requests("PICK_CARD_FROM_CLOSE_DECK"), SizeIs(1));

    select(kPicked);
    const auto discard = pixelOf(node("descardButton"));
    tapAt(discard);
    tapAt(discard);
    EXPECT_EQ(request("DISCARD_CARD")["cards"], only(kPicked));
    postDiscard(ownSeat, {kFirstOpenCard, kPicked}, dealtWith());
    turn(2);
    EXPECT_EQ(handOnShow(), kDealt);
    EXPECT_EQ(topOfPile(), kPicked);
    EXPECT_FALSE(isOnShow("descardButton"));

    tapAt(deck);
    run(0.3);
    EXPECT_TRUE(showsText(either(" Please wait for your turn ", "please wait for your turn")));
    EXPECT_THAT(requests("PICK_CARD_FROM_CLOSE_DECK"), SizeIs(1));
}

TEST_P(Playing, DiscardsByDroppingOnThePileEvenWhenItIsEmpty) {
    tap("OpenCardBg");
    ASSERT_THAT(requests("PICK_CARD_FROM_OPEN_DECK"), SizeIs(1));
    postPick(ownSeat, true, kFirstOpenCard, dealtWith({kFirstOpenCard}));
    run(0.8);
    // The pile held one card, so picking it leaves nothing on top, and the drop below has only the
    // empty place to land on.
    EXPECT_EQ(topOfPile(), "");

    select("S_2_0_1");
    // Another card is selected, yet the dragged one is what the request has to name.
    drag("MyCards/C_5_J_1", "OpenCardBg");
    EXPECT_EQ(request("DISCARD_CARD")["cards"], only("C_5_J_1"));
    EXPECT_THAT(requests("END_DRAG"), IsEmpty());
}

TEST_P(Playing, GroupsTheSelectionInItsOrderAndSorts) {
    tap("sortButton");
    EXPECT_THAT(requests("CARDS_IN_SORTS"), SizeIs(1));
    splitHandAfter(3);

    // The second tap on S_3_0_1 takes it out again, which leaves J_J_J_1 and S_2_0_1. The request
    // lists them in the order of the taps, although S_2_0_1 comes first in the hand.
    for (const auto* card : {"J_J_J_1", "S_3_0_1", "S_2_0_1", "S_3_0_1"}) select(card);
    EXPECT_EQ(node("MyCards/S_2_0_1")->position.y, either(25, 10));
    EXPECT_EQ(node("MyCards/S_3_0_1")->position.y, 0);
    tap("groupButton");
    const std::string event = either("GROUP_CARDS", "GROUP_CARD");
    EXPECT_EQ(request(event)["cards"], Json::array({held("J_J_J_1", 1), held("S_2_0_1", 0)}));

    postHand(event, dealtWith());
    run(0.2);
    EXPECT_FALSE(isOnShow("groupButton"));
    EXPECT_EQ(node("MyCards/S_2_0_1")->position.y, 0);
}

TEST_P(Playing, ReordersByDragAboveItsNeighbours) {
    splitHandAfter(3);
    const auto card = node("MyCards/S_2_0_1");
    const Vec2 from = pixelOf(card);
    // A little to the right of the centre of H_8_0_1, so that the card goes in behind it, at index
    // 2 of group 1.
    const Vec2 to = centreOf(node("MyCards/H_8_0_1")) + Vec2{20, 0};
    press(from);
    for (int step = 1; step <= 30; ++step) moveTo(from + (to - from) * (static_cast<float>(step) / 30));
    // Above the cards it passes, and above the labels of their groups.
    EXPECT_GT(card->layer.value().order, node("MyCards")->layer->order);
    EXPECT_GT(card->layer.value().order, node("groupTypeGamobjectHolder")->layer->order);
    release(to);

    const auto moved = request("END_DRAG");
    // The card is named with the group it came from, 0; the destination is a separate member.
    EXPECT_EQ(moved["cards"], only("S_2_0_1", 0));
    EXPECT_EQ(moved["destinationGroupIndex"], 1);
    EXPECT_EQ(moved["cardIndexInGroup"], 2);
    // The hand stays locked from the request until the answer has been laid out.
    EXPECT_FALSE(canReach("MyCards"));
    postHand("END_DRAG", dealtWith());
    run(0.4);
    EXPECT_TRUE(canReach("MyCards"));
}

TEST_P(Playing, ACardLeftRaisedByADragStillComesDown) {
    select("S_2_0_1");
    const auto raised = node("MyCards/S_2_0_1");
    const Vec2 from = pixelOf(node("MyCards/H_8_0_1"));
    drag(from, from + Vec2{0, -60});
    // An answer that lays nothing out leaves the card up, though the drag has emptied the selection.
    postHand("END_DRAG", {});
    run(0.5);
    ASSERT_GT(raised->position.y, 1);

    // This tap lowers a card that is up but no longer selected. The next one selects it again, and
    // with a second card the group button appears.
    select("S_2_0_1");
    EXPECT_EQ(raised->position.y, 0);
    select("S_2_0_1");
    select("H_8_0_1");
    EXPECT_TRUE(isOnShow("groupButton"));
}

TEST_P(Playing, OnlyAFourteenthHandCardLeavesByDrop) {
    // With 13 cards there is nothing to discard, so a drop on the pile counts as a move within the
    // hand.
    drag("MyCards/S_2_0_1", "OpenCardBg");
    EXPECT_THAT(requests("END_DRAG"), SizeIs(1));
    postHand("END_DRAG", dealtWith());
    run(0.4);

    pick(kPicked);
    // A card of the pile is not one of the hand, so dragging it to the finish slot changes nothing
    // and the counts stay as they were.
    drag("OpenCardBg", "FinishCard");
    EXPECT_FALSE(isOnShow("finishGamePopUp"));
    EXPECT_THAT(requests("DISCARD_CARD"), IsEmpty());
    EXPECT_THAT(requests("END_DRAG"), SizeIs(1));
}

TEST_P(Playing, DragEndsIfAnAnswerGivesItsCardAnotherFace) {
    pick(kPicked);
    const Vec2 pile = centreOf(node("OpenCardBg"));
    press(pixelOf(node("MyCards/S_2_0_1")));
    moveTo(pile + Vec2{0, 40});
    auto reversed = dealtWith({kPicked});
    std::ranges::reverse(reversed[0].group);
    // Comes in the middle of the drag and puts other cards in the places of the hand. Were the
    // drag to go on, the release would discard a card that the player did not take hold of.
    postHand("CARDS_IN_SORTS", reversed);
    moveTo(pile);
    release(pile);
    run(0.3);

    EXPECT_THAT(requests("DISCARD_CARD"), IsEmpty());
    EXPECT_EQ(handOnShow(), reversed[0].group);
}

TEST_P(Playing, ADragThatOutlivesALayoutNamesItsCardsNewGroup) {
    const Vec2 from = pixelOf(node("MyCards/H_8_0_1"));
    press(from);
    moveTo(from + Vec2{0, -200});
    splitHandAfter(3);
    release(from + Vec2{0, -200});
    // At the press there was one group, index 0. The request has to use the layout at the time of
    // the release, where the card is in group 1.
    EXPECT_EQ(request("END_DRAG")["cards"], only("H_8_0_1", 1));
}

TEST_P(Playing, TakesBackTheCardThatWasToBeFinished) {
    pick(kPicked);
    select("H_7_0_1");
    // Taken while the card is raised, which works because selecting changes its height and not its
    // x.
    const float restingX = node("MyCards/H_7_0_1")->position.x;
    tap("ClosedCard");
    tap("finishButton");
    tap("finishNoButton");

    const auto back = request("END_DRAG");
    EXPECT_EQ(back["cards"], only("H_7_0_1"));
    // The card goes back to its old place, the fourth, counted from zero.
    EXPECT_EQ(back["cardIndexInGroup"], 3);
    run(0.2);
    EXPECT_EQ(node("MyCards/H_7_0_1")->position, (Vec2{restingX, 0}));
    EXPECT_FALSE(isOnShow("finishButton"));
}

TEST_P(Playing, ExtraTimeTakesBackAFinishThatWasNotConfirmed) {
    pick(kPicked);
    drag("MyCards/" + kPicked, "FinishCard");
    ASSERT_TRUE(isOnShow("finishGamePopUp"));
    postTurn(ownSeat, 15, true);
    // A single frame is enough: the popup closes and the card is asked back without any tap.
    frame();
    EXPECT_FALSE(isOnShow("finishGamePopUp"));
    EXPECT_EQ(request("END_DRAG")["cards"], only(kPicked));

    postHand("END_DRAG", dealtWith({kPicked}));
    run(0.8);
    EXPECT_TRUE(canReach("MyCards"));
}

TEST_P(Playing, FinishesAndDeclaresRightly) {
    finishWithPickedCard();
    EXPECT_EQ(request("FINISH_TIMER_STARTED")["finishCard"], only(kPicked));
    EXPECT_EQ(facesIn("finishCardHolder"), CardIds{kPicked});
    EXPECT_EQ(handOnShow(), kDealt);
    EXPECT_TRUE(canReach("MyCards"));
    // With the finish accepted, the player can't leave the table until the declaration is settled.
    EXPECT_FALSE(node("leaveTableButton")->button->interactable);

    // A card on its way up as the player declares: Points puts it back in the row, the others let it rise.
    tap("MyCards/S_2_0_1");
    frame();
    tap("declairButton");
    EXPECT_THAT(requests("DECLARE"), SizeIs(1));
    postDeclaration(ownSeat, true);
    run(0.2);
    EXPECT_EQ(node("MyCards/S_2_0_1")->position.y, either(25, 0));
    EXPECT_EQ(statusOf(ownSeat), "VALID");
    EXPECT_TRUE(seatPart(2, "timer")->isOnShow());
    EXPECT_FALSE(isOnShow("declairButton"));
    EXPECT_FALSE(canReach("MyCards"));
}

TEST_P(Playing, AWrongDeclarationEndsTheRoundForItsMaker) {
    finishWithPickedCard();
    tap("declairButton");
    postDeclaration(ownSeat, false);
    turn(2);

    EXPECT_EQ(statusOf(ownSeat), "INVALID");
    EXPECT_EQ(topOfPile(), kPicked);
    EXPECT_TRUE(isOnShow("MyCards/blurImage"));
    EXPECT_TRUE(isOnShow("blurImageGroupType"));
    EXPECT_FALSE(isOnShow("allButtonHolder"));
    EXPECT_FALSE(canReach("MyCards"));

    // The finish slot is empty now.
    postDeclaration(2, false);
    run(0.6);
    // Still two cards: the second wrong declaration has no finish card to move to the pile.
    EXPECT_EQ(facesIn("OpenCardBg"), (CardIds{kFirstOpenCard, kPicked}));
}

TEST_P(Playing, DeclaresAfterAnotherPlayerHasWon) {
    turn(2);
    postFinish(2, "C_9_0_1", {});
    run(0.6);
    EXPECT_EQ(facesIn("finishCardHolder"), CardIds{"C_9_0_1"});
    EXPECT_FALSE(isOnShow("declairButton"));

    // Another's win leaves the own hand open and brings up the declare button, so that this player
    // can declare as well.
    postDeclaration(2, true);
    frame();
    EXPECT_TRUE(canReach("MyCards"));
    tap("declairButton");
    EXPECT_THAT(requests("DECLARE"), SizeIs(1));
}

TEST_P(Playing, TheCardThatTheServerNamesIsTheOneThatGoes) {
    pick(kPicked);
    select("S_2_0_1");
    tap("descardButton");
    // The request was for S_2_0_1, but the answer puts the picked card on the pile. The table
    // follows the answer.
    postDiscard(ownSeat, {kFirstOpenCard, kPicked}, dealtWith());
    run(0.2);
    EXPECT_THAT(facesIn("OpenCardBg"), testing::Contains(kPicked));
    EXPECT_THAT(handOnShow(), testing::Contains("S_2_0_1"));
}

TEST_P(Playing, ARefusedPickLeavesTheClosedDeckOpen) {
    tap("OpenCardBg");
    if (isPoints()) {
        // Points refuses in the answer to the pick itself, the others in a general popup. Both
        // have to free the deck for another pick.
        post("PICK_CARD_FROM_OPEN_DECK", {{"userId", "me"}, {"msg", "Not that one"}});
    } else {
        post("SHOW_POP", {{"popupType", "middleToastPopup"}, {"message", "Not that one"}});
    }
    run(0.8);
    EXPECT_TRUE(showsText("Not that one"));
    EXPECT_EQ(topOfPile(), kFirstOpenCard);
    tap("ClosedCard");
    EXPECT_THAT(requests("PICK_CARD_FROM_CLOSE_DECK"), SizeIs(1));
}

TEST_P(Playing, ADeckWhosePickWentUnansweredWorksAtTheNextTurn) {
    tap("ClosedCard");
    // Any answer disarms the watchdog.
    postHand("END_DRAG", dealtWith());
    turn(2);
    // The own turn has to come round anew; that is what makes the deck ask again after a pick
    // without an answer.
    turn(ownSeat);
    tap("ClosedCard");
    EXPECT_THAT(requests("PICK_CARD_FROM_CLOSE_DECK"), SizeIs(2));
}

TEST_P(Playing, APickThatWasNeverAskedForCostsTheLink) {
    // No tap came before this answer, so the table can't match it to a request and closes its
    // link.
    postPick(ownSeat, false, kPicked, dealtWith({kPicked}));
    run(0.4);
    EXPECT_TRUE(fakes.sockets.links.front().isClosed());
}

TEST_P(Playing, TheLastSecondOfTheFinalTimerLocksTheTable) {
    pick(kPicked);
    select(kPicked);
    postTurn(ownSeat, 3, false);
    run(3);
    // The whole normal timer has run out and the buttons still work, as extra time may follow.
    EXPECT_TRUE(canReach("descardButton"));

    postTurn(ownSeat, 3, true);
    // Leaves 0.8 of the 3 seconds, which is inside the last second.
    run(2.2);
    EXPECT_FALSE(isOnShow("descardButton"));
    EXPECT_FALSE(canReach("MyCards"));
    EXPECT_FALSE(canReach("OpenCardBg"));

    // Another player's final second does not lock the own hand, even with 0.5 seconds left.
    postTurn(2, 3, true);
    run(2.5);
    EXPECT_TRUE(canReach("MyCards"));
}

}  // namespace
}  // namespace support
