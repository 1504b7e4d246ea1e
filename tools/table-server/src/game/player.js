import { Hand } from '../rules/hand.js';

/**
 * Someone in a seat. In a round, `status` goes from "playing" to "dropped", "wrong" (a wrong declaration), "won", or
 * through "declaring" to "declared". A player who is "watching", "eliminated" or has "left" is dealt no cards.
 */
export class Player {
  seat = 0;
  status = 'playing';
  hand = new Hand();
  /** The game's score so far. */
  score = 0;
  /** What the current round costs. */
  points = 0;

  constructor({ id, name, avatar, isBot = false }) {
    Object.assign(this, { id, name, avatar, isBot });
  }

  get isInGame() {
    return !['watching', 'eliminated', 'left'].includes(this.status);
  }

  startRound(cards, extraTurns) {
    this.status = 'playing';
    this.hand = new Hand([cards]);
    this.points = 0;
    this.extraTurns = extraTurns;
    this.picks = 0;
    this.missedTurns = 0;
    this.hasDeclared = false;
    this.lastReleased = null;
  }
}
