import { HAND_SIZE, isJoker } from '../rules/cards.js';
import { MAX_POINTS } from '../rules/melds.js';
import { declareAsBot, playAsBot } from './bots.js';
import { PAUSES } from './pauses.js';
import { Refusal } from './refusal.js';

const MISSED_TURNS_BEFORE_DROP = 3;

/** One deal, from the first turn to the last declaration. Bots and the human act through the same methods. */
export class Round {
  /** The player whose turn runs, or ran last. */
  current = null;
  previous = null;
  turnCount = 0;
  isExtraTime = false;
  finishCard = null;
  winner = null;
  #table;
  #pickedCard = null;

  constructor(table, { number, players, dealer, cards }) {
    this.#table = table;
    Object.assign(this, { number, players, dealer, wildCard: cards.wildCard, open: cards.open, closed: cards.closed });
    players.forEach((player, index) => player.startRound(cards.hands[index], table.options.extraTurns));
  }

  get declaring() {
    return this.#withStatus('declaring');
  }

  get turnSeconds() {
    return this.isExtraTime ? this.#table.options.extraTimer : this.#table.options.turnTimer;
  }

  /** A discarded joker is dead. Only one that the deal turned up may be taken. */
  get canPickOpenCard() {
    return this.open.length > 0 && (this.turnCount === 1 || !isJoker(this.open.at(-1)));
  }

  startNextTurn() {
    const from = this.players.indexOf(this.current ?? this.dealer) + 1;
    const inOrder = [...this.players.slice(from), ...this.players.slice(0, from)];
    this.previous = this.current;
    this.current = inOrder.find((player) => player.status === 'playing');
    this.turnCount++;
    this.#runTurnTimer(false);
  }

  pick(player, pile) {
    this.#requireTurn(player, HAND_SIZE);
    if (pile === 'open' && !this.canPickOpenCard) throw new Refusal('You cannot pick a joker from the open deck');
    this.#pickedCard = this[pile].pop();
    player.hand.add(this.#pickedCard);
    player.picks++;
    player.missedTurns = 0;
    this.#table.dialect.picked(player, pile, this.#pickedCard);
  }

  discard(player, card) {
    this.#release(player, card);
    this.open.push(card);
    this.#table.dialect.discarded(player, card);
    this.#endTurn(PAUSES.move);
  }

  finish(player, card) {
    this.#release(player, card);
    this.finishCard = card;
    this.#table.enter('finish', this.#table.options.declareTimer, () => this.declare(player));
    this.#table.dialect.finished(player);
  }

  declare(player) {
    const isFinisher = this.#table.phase === 'finish' && player === this.current;
    if (!isFinisher && player.status !== 'declaring') throw new Refusal('You cannot declare now');
    player.hasDeclared = true;
    if (!isFinisher) this.#showLosingHand(player);
    else if (player.hand.judged().isWinning) this.#startShowdown(player);
    else this.#rejectDeclaration(player);
  }

  drop(player) {
    this.#requireTurn(player, HAND_SIZE);
    const { first, middle } = this.#table.format.drops;
    this.#retire(player, 'dropped', player.picks + player.missedTurns === 0 ? first : middle);
    this.#table.dialect.dropped(player);
    this.#endTurn(PAUSES.move);
  }

  /** Goes on without a player who has just left the table. */
  playOnWithout(player) {
    const { phase } = this.#table;
    if (phase === 'showdown') this.#checkShowdown();
    else if (this.winner) return;
    else if (this.#withStatus('playing').length === 1 || (phase === 'turn' && player === this.current)) {
      this.#endTurn(PAUSES.move);
    }
  }

  #withStatus(status) {
    return this.players.filter((player) => player.status === status);
  }

  #requireTurn(player, cardCount) {
    if (this.#table.phase !== 'turn' || player !== this.current) throw new Refusal('Please wait for your turn');
    if (player.hand.cards.length > cardCount) throw new Refusal('You have already picked a card');
    if (player.hand.cards.length < cardCount) throw new Refusal('Pick a card first');
  }

  #release(player, card) {
    this.#requireTurn(player, HAND_SIZE + 1);
    if (!player.hand.has(card)) throw new Refusal('That card is not in your hand');
    player.hand.remove([card]);
    player.lastReleased = card;
  }

  #retire(player, status, points) {
    player.status = status;
    player.points = points;
  }

  #runTurnTimer(isExtraTime) {
    this.isExtraTime = isExtraTime;
    this.#table.enter('turn', this.turnSeconds, () => this.#timeOut(this.current));
    this.#table.dialect.turnStarted();
    if (this.current.isBot) playAsBot(this.#table, this.current);
  }

  /** The table never picks for a player: the client can only show a pick that its player tapped. */
  #timeOut(player) {
    if (!this.isExtraTime && player.extraTurns > 0) {
      player.extraTurns--;
      this.#runTurnTimer(true);
    } else if (player.hand.cards.length > HAND_SIZE) {
      this.discard(player, this.#pickedCard);
    } else if (++player.missedTurns >= MISSED_TURNS_BEFORE_DROP) {
      this.drop(player);
    } else {
      this.#endTurn(0);
    }
  }

  #endTurn(pause) {
    const playing = this.#withStatus('playing');
    if (playing.length === 1) {
      this.#crown(playing[0]);
      this.#table.enter('roundOver', PAUSES.verdict, () => this.#table.settleRound());
      return;
    }
    this.#table.enter('betweenTurns', pause, () => (this.closed.length > 0 ? this.startNextTurn() : this.#reshuffle()));
  }

  #reshuffle() {
    this.closed = this.#table.random.shuffled(this.open.splice(0, this.open.length - 1));
    this.#table.enter('reshuffle', PAUSES.reshuffle, () => this.startNextTurn());
    this.#table.dialect.reshuffled();
  }

  #rejectDeclaration(player) {
    this.#retire(player, 'wrong', MAX_POINTS);
    this.open.push(this.finishCard);
    this.finishCard = null;
    this.#table.dialect.declaredWrongly(player);
    this.#endTurn(PAUSES.verdict);
  }

  #crown(player) {
    this.winner = player;
    player.status = 'won';
  }

  #startShowdown(winner) {
    this.#crown(winner);
    for (const player of this.#withStatus('playing')) player.status = 'declaring';
    this.#table.enter('showdown', this.#table.options.declareTimer, () => {
      for (const player of this.declaring) this.declare(player);
    });
    this.#table.dialect.declaredRightly(winner);
    this.#table.later(PAUSES.verdict, () => this.#table.showStandings());
    for (const player of this.declaring) if (player.isBot) declareAsBot(this.#table, player);
  }

  #showLosingHand(player) {
    this.#retire(player, 'declared', player.hand.judged().points);
    this.#table.dialect.showedHand(player);
    this.#checkShowdown();
  }

  #checkShowdown() {
    if (this.declaring.length > 0) this.#table.showStandings();
    else this.#table.settleRound();
  }
}
