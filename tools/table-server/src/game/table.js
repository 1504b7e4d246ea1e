import { deal, tossCards } from '../rules/deal.js';
import { MAX_POINTS } from '../rules/melds.js';
import { formatOf, money } from './formats.js';
import { PAUSES } from './pauses.js';
import { Refusal } from './refusal.js';
import { Round } from './round.js';
import { gatherPlayers } from './seating.js';
import { Split } from './split.js';

const MOST_PLAYERS_IN_SPLIT = 3;

/**
 * One game of one human against bots, from the first arrival to the payout. The table is always in one timed phase
 * (README.md lists them), and reports whatever happens to its dialect, which tells the human's client.
 */
export class Table {
  phase = 'waiting';
  /** In seat order. */
  players = [];
  /** Those who paid the boot. */
  entrants = [];
  round = null;
  /** The scoreboard of every finished round. */
  boards = [];
  /** Whether a scoreboard has taken the place of the human's hand. */
  isBoardShown = false;
  splitOffer = null;
  split = null;
  #world;
  #timers = [];
  #phaseStart = 0;
  #phaseSeconds = 0;
  #isPaidOut = false;

  constructor(account, terms, Dialect, world) {
    this.#world = world;
    Object.assign(this, { account, terms, options: world.options, random: world.random });
    this.id = world.random.hex(24);
    this.format = formatOf(terms);
    this.dialect = new Dialect(this);
  }

  get human() {
    return this.players.find((player) => !player.isBot);
  }

  get contenders() {
    return this.players.filter((player) => player.isInGame);
  }

  get isBeforeLockIn() {
    return this.phase === 'waiting' || this.phase === 'countdown';
  }

  get prize() {
    const payers = this.entrants.length || this.contenders.length;
    return money(this.format.boot * payers * (1 - this.terms.commission / 100));
  }

  get secondsLeft() {
    return Math.max(0, this.#phaseSeconds - (this.#world.clock.now() - this.#phaseStart));
  }

  /** The finished round's scoreboard, or the standings while some still declare. */
  get board() {
    return this.boards[this.round.number - 1] ?? this.#drawUpBoard((player) => player.status);
  }

  /** Starts a phase, and cancels whatever the last one still had pending. */
  enter(phase, seconds, next) {
    for (const timer of this.#timers.splice(0)) this.#world.clock.cancel(timer);
    this.phase = phase;
    this.#phaseStart = this.#world.clock.now();
    this.#phaseSeconds = seconds;
    if (next) this.later(seconds, next);
    this.#world.onPhase(this);
  }

  /** Runs the action after a while, unless the phase has ended by then. */
  later(seconds, action) {
    this.#timers.push(this.#world.clock.after(seconds, action));
  }

  open(regulars) {
    const { players, present } = gatherPlayers(this.account, this.terms.seats, regulars, this.#world);
    this.#setStartScores(players);
    if (this.#world.plans.take('watch') && players.length > 2) {
      this.#openInMidGame(players);
      return;
    }
    this.#seat(players.slice(0, present));
    const latecomers = players.slice(present);
    const wait = latecomers.length > 0 ? this.options.waitTimer : 0;
    this.enter('waiting', wait, () => this.#countDown());
    latecomers.forEach((bot, index) =>
      this.later((wait * (index + 1)) / (latecomers.length + 1), () => this.#seat([...this.players, bot])),
    );
  }

  /** Shows the human how the showdown stands, once the human has no hand left to declare. */
  showStandings() {
    if (this.human.status === 'declaring') return;
    this.dialect.standingsChanged();
    this.isBoardShown = true;
  }

  settleRound() {
    const { round, format } = this;
    format.addUp(round.players, round.winner);
    const champions = format.champions(this.contenders, round);
    const outcomeOf = (player) => {
      if (!champions.includes(player)) return player.status;
      return champions.length > 1 ? 'draw' : 'champion';
    };
    const payoutOf = (player) => format.payout(player, { champions, players: round.players, prize: this.prize });
    const isFinal = champions.length > 0 || this.human.status === 'eliminated';
    this.#keepBoard(outcomeOf, isFinal ? payoutOf : null);
    this.dialect.celebrate(() => this.#showBoard());
  }

  nextRound() {
    const { dealer } = this.round;
    const { contenders } = this;
    this.#deal(contenders.find((player) => player.seat > dealer.seat) ?? contenders[0]);
  }

  offerSplit(offer) {
    this.splitOffer = offer;
    this.dialect.splitOffered();
  }

  askForSplit() {
    if (!this.splitOffer) throw new Refusal('The prize cannot be split now');
    if (!this.split) {
      this.split = new Split(this, this.splitOffer.botsAgree);
      this.split.start();
    }
    this.dialect.splitChanged();
  }

  answerSplit(agrees) {
    if (this.split?.isOpenToHuman) this.split.vote(this.human, agrees);
  }

  endInSplit() {
    const { split } = this;
    this.split = null;
    this.#keepBoard(
      (player) => (player.isInGame ? 'champion' : player.status),
      (player) => split.amountOf(player),
    );
    this.dialect.splitEnded();
    this.#showBoard();
  }

  /** A bot leaves. Before the lock-in its seat is given up; later it stays, empty. */
  dismiss(bot) {
    const isSeatFreed = this.isBeforeLockIn;
    this.#forfeit(bot);
    this.dialect.left(bot);
    if (isSeatFreed) this.#seat(this.players.filter((player) => player !== bot));
    else this.round?.playOnWithout(bot);
  }

  /** The human leaves, and with nobody to play for the table closes. */
  abandon() {
    const { human } = this;
    this.#forfeit(human);
    if (!this.#isPaidOut) this.#payOut((player) => this.format.payout(player, { champions: [] }));
    this.enter('over', 0);
  }

  #forfeit(player) {
    if (player.status === 'playing' || player.status === 'declaring') player.points = MAX_POINTS;
    player.status = 'left';
  }

  #setStartScores(players) {
    const scores = this.options.scores ?? [this.format.startScore];
    const humanFirst = [...players].sort((a, b) => a.isBot - b.isBot);
    humanFirst.forEach((player, index) => (player.score = scores[index] ?? scores.at(-1)));
  }

  #seat(players) {
    this.players = players;
    players.forEach((player, seat) => (player.seat = seat));
    this.dialect.seatsChanged();
  }

  #openInMidGame(players) {
    this.#seat(players);
    this.human.status = 'watching';
    this.entrants = this.contenders;
    this.#deal(this.entrants[0]);
    this.round.startNextTurn();
  }

  #countDown() {
    const { startTimer } = this.options;
    this.enter('countdown', startTimer);
    this.later(startTimer - PAUSES.lockIn, () => {
      this.enter('lockIn', PAUSES.lockIn, () => this.#collectBoot());
      this.dialect.lockedIn();
    });
    this.dialect.countdownStarted();
  }

  #collectBoot() {
    this.entrants = this.contenders;
    this.account.wallet = money(this.account.wallet - this.format.boot);
    this.enter('boot', PAUSES.boot, () => this.#toss());
    this.dialect.bootCollected();
  }

  /** The highest card plays first, so the player before that one deals. */
  #toss() {
    const { contenders } = this;
    const order = this.random.shuffled(contenders);
    const { toss } = this.options;
    if (toss !== 'fair') order.sort((a, b) => (toss === 'human' ? a.isBot - b.isBot : b.isBot - a.isBot));
    const draws = tossCards(this.random, order.length).map((card, index) => ({ player: order[index], card }));
    const dealer = contenders.at(contenders.indexOf(order[0]) - 1);
    this.enter('toss', this.dialect.tossSeconds(order.length), () => this.#deal(dealer));
    this.dialect.tossed(draws);
  }

  #deal(dealer) {
    const players = this.contenders;
    const cards = deal(this.random, players.length, this.#world.plans.take('stack'), players.indexOf(this.human));
    this.round = new Round(this, { number: this.boards.length + 1, players, dealer, cards });
    this.isBoardShown = false;
    this.splitOffer = null;
    this.split = null;
    this.enter('deal', PAUSES.deal, () => this.round.startNextTurn());
    this.dialect.dealt();
  }

  #drawUpBoard(outcomeOf, payoutOf) {
    const rows = this.round.players.map((player) => {
      // A hand is shown only when it was declared, or, as the last one in, to the player who holds it.
      const isShown = player.hasDeclared || (player === this.round.winner && !player.isBot);
      return {
        player,
        outcome: outcomeOf(player),
        points: player.points,
        score: player.score,
        gain: payoutOf ? money(payoutOf(player) - this.format.boot) : null,
        groups: isShown ? player.hand.judged().groups : [],
      };
    });
    rows.sort((a, b) => (b.player === this.round.winner) - (a.player === this.round.winner));
    return { tableId: this.id, wildCard: this.round.wildCard, rows, isFinal: Boolean(payoutOf) };
  }

  /** With `payoutOf`, the board is the game's last. */
  #keepBoard(outcomeOf, payoutOf) {
    const board = this.#drawUpBoard(outcomeOf, payoutOf);
    this.boards[this.round.number - 1] = board;
    this.account.lastDeal = board;
    this.splitOffer = null;
    if (payoutOf) this.#payOut(payoutOf);
  }

  #payOut(payoutOf) {
    this.#isPaidOut = true;
    if (this.entrants.includes(this.human)) this.account.wallet = money(this.account.wallet + payoutOf(this.human));
  }

  #showBoard() {
    const { isFinal } = this.board;
    this.isBoardShown = true;
    this.enter('scoreboard', this.options.boardTimer, () => (isFinal ? this.#close() : this.nextRound()));
    this.dialect.boardShown();
    if (isFinal || !this.human.isInGame) return;
    const offer = this.#world.plans.take('split') ?? this.#usualSplitOffer();
    if (offer) this.offerSplit(offer);
  }

  #usualSplitOffer() {
    const left = this.contenders.length;
    const isDue = this.terms.allowsSplit && left <= MOST_PLAYERS_IN_SPLIT && left < this.entrants.length;
    return isDue ? { botsAgree: true } : null;
  }

  #close() {
    this.enter('over', 0);
    this.dialect.closed();
  }
}
