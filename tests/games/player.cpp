/*
 * Plays a hand of cards through taps and drags, choosing each move from the test server's record
 * of the table and its hints. The playUntil loops call step again and again, and each step deals
 * with whatever is due or lets a little time pass. A move goes out as a gesture through the
 * sitting, after which expectServer looks in the server's record for the move's effect. Steps that
 * depend on where cards lie first wait for the screen to settle.
 */
#include "games/player.h"

#include "table/card_detail_holder.h"

namespace games {
namespace {

// An idle step lets this much time pass, so playUntil looks at its condition about twice a second
// while others play.
constexpr double kGlance = 0.5;
constexpr double kLongestGame = 900;
constexpr int kDragSteps = 4;
/// Long enough for a tapped card to rise or sink.
constexpr double kLiftSeconds = 0.3;

std::string inHand(const std::string& card) {
    return "MyCards/" + card;
}

}  // namespace

void Player::step() {
    // The deal and the shuffle hide the cards for longer than a player would otherwise wait.
    const std::string phase = truth().phase;
    if (phase != "deal" && phase != "reshuffle" && phase != "none" && phase != "over") sitting.awaitTable();

    // Read anew, not taken from the copy above, since awaitTable may have let frames pass in which
    // the turn ended.
    if (truth().isOwnTurn && truth().phase == "turn") {
        takeTurn();
    } else if (truth().isOwnTurn || truth().status == "declaring") {
        // Groups are made only while the turn is the player's own. With the status "declaring"
        // alone, the hand is declared as it lies.
        if (truth().isOwnTurn) arrange();
        declare();
    } else if (truth().phase == "over") {
        sitting.wait(1);
        sitting.tapSoon("serverCommonPopupButton0");
        // Without this wait the next step might still find the phase "over" and look for the
        // button again.
        sitting.await("a new table", [this] { return truth().phase != "over"; });
    } else {
        sitting.wait(kGlance);
    }
}

void Player::playUntil(const std::string& what, const Sitting::Condition& condition) {
    // The condition is looked at before each step, so no move is made if it holds already. The
    // limit is a quarter of an hour on the sitting's clock, and a step begun just before it may
    // run past it.
    for (const double end = sitting.now() + kLongestGame; !condition(); step()) {
        if (sitting.now() > end) sitting.fail("Played in vain for " + what);
    }
}

void Player::playUntilPhase(const std::string& phase) {
    playUntil("the phase " + phase, [&] { return truth().phase == phase; });
}

void Player::playUntilOwnTurn() {
    playUntil("the own turn", [this] { return truth().isOwnTurn && truth().phase == "turn"; });
    sitting.awaitTable();
    tidyHand();
}

void Player::playNextTurn() {
    playUntilOwnTurn();
    playUntil("the turn's end", [this] { return !truth().isOwnTurn; });
}

void Player::drop() {
    sitting.tapSoon("dropButton");
    sitting.tapSoon("dropYesButton");
    expectServer("the drop", [this] { return truth().status == "dropped"; });
}

void Player::finishWith(const std::string& card) {
    // Either way of finishing is taken about half the time, and both lead to the same question to
    // confirm.
    if (sitting.chance(0, 1) < 0.5) {
        select({card});
        sitting.tapSoon("finishButton");
    } else {
        select({});
        sitting.drag(sitting.reach(inHand(card)), sitting.centreOf(sitting.node("FinishCard")), kDragSteps);
    }
    sitting.tapSoon("finishYesButton");
    expectServer("the finish", [&] { return truth().finishCard == card; });
}

void Player::declare() {
    sitting.tapSoon("declairButton");
    expectServer("the declaration", [this] { return !truth().isOwnTurn && truth().status != "declaring"; });
}

void Player::chooseFromMenu(const std::string& entry) {
    sitting.tapSoon("settingButton");
    sitting.wait(0.6);
    sitting.tapSoon(entry);
}

void Player::leave() {
    sitting.tapSoon("leaveTableButton");
    sitting.tapSoon("leaveYesButton");
    expectServer("the leave", [this] { return truth().phase == "none"; });
}

// Makes a single move. A turn of a pick and a discard thus takes two calls, each of which asks for
// a new hint.
void Player::takeTurn() {
    const nlohmann::json hint = sitting.order("hint");
    if (hint.at("action") == "pick") {
        pick(hint.at("pile"));
    } else if (hint.at("action") == "discard") {
        discard(hint.at("card"));
    } else {
        finishWith(hint.at("card"));
    }
}

void Player::tidyHand() {
    if (truth().groups.size() == 1) {
        sitting.tapSoon("sortButton");
    } else {
        moveSomeCard();
    }
    sitting.awaitTable();
}

/// The server must put the card where the screen showed it when it was let go.
void Player::moveSomeCard() {
    const std::vector<std::string> hand = truth().hand();
    // The draw is cut down to a whole index: with 13 cards, 5.7 gives index 5, the sixth card.
    // This needs chance to stay below its upper bound. Start and goal are drawn separately and may
    // be the same card.
    const auto anyCard = [&] { return inHand(hand[std::size_t(sitting.chance(0, double(hand.size())))]); };
    const auto from = sitting.reach(anyCard());
    const auto to = sitting.centreOf(sitting.node(anyCard()));
    sitting.press(from);
    for (int step = 1; step <= rummy::kHandSize; ++step) {
        sitting.moveTo(from + (to - from) * (float(step) / rummy::kHandSize));
    }

    std::vector<std::string> shown;
    for (const auto& card : rummy::cardsIn(*sitting.node("MyCards"))) shown.push_back(card->identifier());
    sitting.release(to);
    expectServer("the card's new place", [&] { return truth().hand() == shown; });
}

void Player::pick(const std::string& pile) {
    sitting.tapSoon(pile == "open" ? "OpenCardBg/" + truth().openTop : "ClosedCard");
    expectServer("the pick", [this] { return truth().hand().size() > rummy::kHandSize; });
}

void Player::discard(const std::string& card) {
    if (sitting.chance(0, 1) < 0.5) {
        select({card});
        sitting.tapSoon("descardButton");
    } else {
        select({});
        sitting.drag(sitting.reach(inHand(card)), sitting.centreOf(sitting.node("OpenCardBg")), kDragSteps);
    }
    expectServer("the discard of " + card, [&] { return truth().openTop == card; });
}

void Player::arrange() {
    for (const auto& group : sitting.order("hint").at("groups").get<Groups>()) {
        if (group.size() < 2) continue;
        select(group);
        sitting.tapSoon("groupButton");
        // The new group must come first in the server's hand, but its cards may be in any order:
        // for A, B and C, the order C, A, B will do.
        expectServer("the group", [&] { return std::ranges::is_permutation(truth().groups.front(), group); });
        sitting.awaitTable();
    }
}

/// Lifts these cards and lowers any other.
void Player::select(const std::vector<std::string>& cards) {
    // Cards tapped earlier may still be rising or sinking, and their height decides below which
    // ones get a tap.
    sitting.wait(kLiftSeconds);
    for (const std::string& card : truth().hand()) {
        const bool isLifted = sitting.node(inHand(card))->position.y > 0;
        // A tap reverses a card's state, so only a card in the wrong state gets one. With A lifted
        // and only B wanted, A is tapped down and B up.
        if (isLifted != (std::ranges::count(cards, card) > 0)) sitting.tapSoon(inHand(card));
    }
    sitting.wait(kLiftSeconds);
}

/// A press sends its request in the same frame, and by the frame's end the server has served it.
void Player::expectServer(const std::string& what, const Sitting::Condition& condition) {
    if (!condition()) sitting.fail("The server did not take " + what);
}

}  // namespace games
