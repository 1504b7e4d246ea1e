#pragma once

#include "games/sitting.h"

namespace games {

/// Plays a sitting's hand with the pointer alone, as the server's bots would play it. Before each step the
/// screen must show the server's table, and each move must be possible promptly and be accepted.
class Player {
public:
    explicit Player(Sitting& sitting) : sitting(sitting) {}

    /// Makes the move that is due, or else watches for a moment.
    void step();
    void playUntil(const std::string& what, const Sitting::Condition& condition);
    void playUntilPhase(const std::string& phase);
    /// Then sorts the hand or moves a card in it, as a player does before a move.
    void playUntilOwnTurn();
    /// Plays on until the next own turn has been played from its start to its end.
    void playNextTurn();

    void drop();
    void finishWith(const std::string& card);
    void declare();
    void chooseFromMenu(const std::string& entry);
    /// Leaves by the table's own button.
    void leave();

private:
    void takeTurn();
    void tidyHand();
    void moveSomeCard();
    void pick(const std::string& pile);
    void discard(const std::string& card);
    void arrange();
    void select(const std::vector<std::string>& cards);
    void expectServer(const std::string& what, const Sitting::Condition& condition);

    const Truth& truth() const { return sitting.truth(); }

    Sitting& sitting;
};

}  // namespace games
