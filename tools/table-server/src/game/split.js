import { sum } from '../rules/cards.js';
import { money } from './formats.js';
import { PAUSES } from './pauses.js';

/** A vote on sharing the prize instead of playing on. It needs everyone's yes; a player with more drops left gets more. */
export class Split {
  /** "open", "agreed" or "declined". */
  outcome = 'open';
  #table;
  #botsAgree;

  constructor(table, botsAgree) {
    this.#table = table;
    this.#botsAgree = botsAgree;
    const voters = table.contenders.map((player) => ({ player, dropsLeft: table.format.dropsLeft(player) }));
    const weights = sum(voters.map(({ dropsLeft }) => dropsLeft + 1));
    this.shares = voters.map((voter) => ({
      ...voter,
      amount: money((table.prize * (voter.dropsLeft + 1)) / weights),
      agrees: null,
    }));
  }

  get isOpenToHuman() {
    return this.outcome === 'open' && this.#shareOf(this.#table.human).agrees === null;
  }

  amountOf(player) {
    return this.#shareOf(player)?.amount ?? 0;
  }

  start() {
    this.#table.enter('split', this.#table.options.splitTimer, () => this.#close('declined'));
  }

  /** The bots answer one by one, once the human has agreed. */
  vote(player, agrees) {
    this.#shareOf(player).agrees = agrees;
    const next = this.shares.find((share) => share.agrees === null);
    if (!agrees || !next) {
      this.#close(agrees ? 'agreed' : 'declined');
      return;
    }
    this.#table.later(PAUSES.move, () => this.vote(next.player, this.#botsAgree));
    this.#table.dialect.splitChanged();
  }

  #shareOf(player) {
    return this.shares.find((share) => share.player === player);
  }

  #close(outcome) {
    const table = this.#table;
    this.outcome = outcome;
    table.enter('split', PAUSES.splitResult, () => (outcome === 'agreed' ? table.endInSplit() : table.nextRound()));
    table.dialect.splitChanged();
  }
}
