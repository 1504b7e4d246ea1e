import { Dialect, LOCK_IN_TEXT, NO_LAST_DEAL_TEXT, PICK_EVENTS, WATCHING_TEXT } from './dialect.js';
import * as records from './pool_records.js';
import { poolSnapshot } from './pool_snapshot.js';

const { seatRecord, seatReference } = records;

// Between turns a rejoining client must rebuild its hand and start no turn, which is what it does after a deal.
const TABLE_STATES = {
  waiting: 'WAITING_FOR_PLAYERS',
  countdown: 'ROUND_TIMER_STARTED',
  lockIn: 'LOCK_IN_PERIOD',
  boot: 'COLLECTING_BOOT_VALUE',
  toss: 'COLLECTING_BOOT_VALUE',
  deal: 'PROVIDED_CARDS',
  turn: 'TURN_STARTED',
  betweenTurns: 'PROVIDED_CARDS',
  reshuffle: 'PROVIDED_CARDS',
  finish: 'FINISH_TIMER_START',
  showdown: 'ROUND_OVER',
  roundOver: 'ROUND_OVER',
};

/** The messages of Deals and Pool. */
export class PoolDialect extends Dialect {
  static nameKey = 'en';
  static signUpEvent = 'SIGN_UP';
  static popupEvent = 'SHOW_POP';
  static keepsCompany = false;
  invalidLabel = 'Invalid';

  static turnAway(message) {
    return records.commonPopup('Sorry', message, { Exit: 'PopupExitBtnClick' });
  }

  /** This family's client reads the wallet as a whole number. */
  get wallet() {
    return Math.floor(this.table.account.wallet);
  }

  tableState(phase) {
    return TABLE_STATES[phase] ?? 'DISPLAY_SCOREBOARD';
  }

  tossSeconds() {
    return 3;
  }

  signUpAnswer(reconnect) {
    const { terms, players, entrants } = this.table;
    const { player, table } = this.signUpParts();
    const sizeKey = terms.variant === 'deals' ? 'dealType' : 'gamePoolType';
    // The client lays out this many seats: all of them until the boot, and only the taken ones from then on.
    const playersCount = entrants.length > 0 ? players.length : terms.seats;
    return {
      signupResponse: { ...player, gameId: terms.gameId, chips: this.wallet, [sizeKey]: terms.size },
      gameTableInfoData: [{ ...table, entryFee: terms.entryFee, playersDetail: players.map(seatRecord), playersCount }],
      reconnect,
    };
  }

  welcome() {
    if (this.round) {
      this.restore();
      return;
    }
    this.seatsChanged();
    if (this.timer > 0) this.#countdown('WAITING_FOR_PLAYER', records.WAITING_TEXT);
  }

  restore() {
    this.send('REJOIN_TABLE', poolSnapshot(this));
    if (this.table.human.status === 'watching') this.#toast(WATCHING_TEXT, 'topToastPopup');
  }

  seatsChanged() {
    const { id, human, players, terms, format, prize, options } = this.table;
    this.send('JOIN_TABLE', {
      selfPlayerData: seatRecord(human),
      tableInfo: {
        bootAmount: format.boot,
        potValue: prize,
        winPrice: prize,
        userTurnTimer: options.turnTimer,
        tableId: id,
        totalPlayers: players.length,
        maxPlayers: terms.seats,
        currentRound: this.roundNumber,
        seats: players.map(seatRecord),
        totalUserSeconderyTimer: options.extraTimer,
      },
    });
  }

  countdownStarted() {
    this.#countdown('ROUND_TIMER_STARTED', records.COUNTDOWN_TEXT);
  }

  lockedIn() {
    this.send('LOCK_IN_PERIOD', { msg: LOCK_IN_TEXT });
  }

  bootCollected() {
    const { players, entrants, terms, prize } = this.table;
    if (players.length < terms.seats) this.send('ARRANGE_SEATING', { playersCount: players.length });
    const listOfSeatsIndex = entrants.map((player) => player.seat);
    this.send('COLLECT_BOOT_VALUE', { winPrice: prize, balance: this.wallet, listOfSeatsIndex });
  }

  tossed(draws) {
    const tossDetail = draws.map(({ player, card }) => ({ ...seatReference(player), username: player.name, card }));
    const tossWinnerPlayer = { ...tossDetail[0], message: this.tossText(draws[0].player) };
    this.send('TOSS_CARD', { tableId: this.table.id, tossWinnerPlayer, tossDetail });
  }

  dealt() {
    const { number, dealer, wildCard, open } = this.round;
    const { human } = this.table;
    // Only a seat list closes the scoreboard and tells the client that it is playing again.
    if (number > 1) this.seatsChanged();
    this.send('SET_DEALER', { ...this.#about(dealer), username: dealer.name, currentRound: number });
    if (human.status === 'watching') {
      // A deal would give a watcher thirteen blank cards; the snapshot shows the decks alone.
      this.send('REJOIN_TABLE', poolSnapshot(this));
      return;
    }
    const { cards, points } = this.visibleHand(human);
    this.send('PROVIDED_CARDS', { trumpCard: [wildCard], openDeckCard: open, totalPoint: points, cards });
  }

  turnStarted() {
    const { current, previous, turnSeconds, turnCount, isExtraTime } = this.round;
    this.send('USER_TURN_STARTED', {
      currentTurnUserId: current.id,
      currentTurnSI: current.seat,
      previousTurnSI: previous?.seat ?? -1,
      turnTimer: turnSeconds,
      firstTurn: turnCount === 1,
      isSecondaryTurn: isExtraTime,
      isSeconderyTurnsRemain: current.extraTurns > 0,
    });
  }

  picked(player, pile, card) {
    this.send(PICK_EVENTS[pile], {
      ...this.#handRecord(player),
      ...(pile === 'open' && { openDeck: this.round.open }),
      pickUpCard: this.visiblePick(player, pile, card),
    });
  }

  discarded(player, card) {
    this.send('DISCARD_CARD', { ...this.#handRecord(player), discardCard: [card], opendDeck: this.round.open });
  }

  showHand(event) {
    this.send(event, this.#handRecord(this.table.human));
  }

  reshuffled() {
    this.send('RESUFFAL_CARD', { closedDeck: [], opendDeck: this.round.open });
  }

  finished(player) {
    const { cards, points } = this.visibleHand(player);
    this.send('FINISH_TIMER_STARTED', {
      ...this.#about(player),
      turnTimer: this.timer,
      totalScorePoint: points,
      cards,
      finishCard: [this.round.finishCard],
    });
  }

  declaredRightly(player) {
    this.#declared(player, 'VALID', this.round.declaring);
  }

  declaredWrongly(player) {
    this.#declared(player, 'INVALID');
  }

  /** This message also shows the declare button, so it goes only to a human who has yet to declare. */
  showedHand(player) {
    if (this.table.human.status === 'declaring') this.#declared(player, 'DECLARED');
  }

  dropped(player) {
    this.send('DROP_ROUND', { ...this.#handRecord(player), totalPoints: player.points, isDrop: true });
  }

  left(player) {
    const { phase, contenders, prize, isBeforeLockIn } = this.table;
    this.send('LEAVE_TABLE', {
      ...this.#about(player),
      currentRound: this.roundNumber,
      tableState: this.tableState(phase),
      updatedUserCount: contenders.length,
      message: 'LEFT',
      winPrize: prize,
      isLeaveBeforeLockIn: isBeforeLockIn,
    });
  }

  standingsChanged() {
    const { board, isBoardShown } = this.table;
    if (isBoardShown) this.send('DECLARE_IN_SCORE_BOARD', records.boardRows(this, board));
    else this.send('SCORE_BORAD', records.boardRecord(this, board));
  }

  /** This family has no winner display before the scoreboard. */
  celebrate(next) {
    next();
  }

  boardShown() {
    const { board } = this.table;
    this.send('SCORE_BORAD', records.boardRecord(this, board));
    if (board.isFinal) this.send('UPDATE_USER_WALLET', { chips: String(this.wallet) });
  }

  splitOffered() {
    const { timer, message } = records.boardRecord(this, this.table.board);
    const splitUsers = this.table.contenders.map(seatReference);
    this.send('SCOREBOARD_TIMER_AND_SPLIT', { timer, message, isSplit: true, splitUsers });
  }

  splitChanged() {
    this.send(this.table.split.isOpenToHuman ? 'MANUAL_SPLIT_AMOUNT' : 'SPLIT_AMOUNT', records.splitRecord(this));
  }

  /** Nothing but a seat list closes the split popups. */
  splitEnded() {
    this.seatsChanged();
  }

  /** Pool's client cannot be told to start anew, and its scoreboard has no way out, so it gets a popup. */
  closed() {
    const { id, terms, board, human } = this.table;
    if (terms.variant === 'deals') {
      this.send('NEW_GAME_START', { oldTableId: id, newTableId: '', isNewGameStart: true });
      return;
    }
    const hasWon = board.rows.some(({ player, outcome }) => player === human && outcome === 'champion');
    const buttons = { 'Play again': 'PopupNewSignup', Exit: 'PopupExitBtnClick' };
    this.send('SHOW_POP', records.commonPopup(hasWon ? 'You won!' : 'Game over', 'Play another game?', buttons));
  }

  showOpenPile() {
    const opendDeck = this.round?.open ?? [];
    this.send('SHOW_OPENDECK_CARDS', { ...this.#about(this.table.human), currentRound: this.roundNumber, opendDeck });
  }

  showLastDeal() {
    const board = this.table.boards.at(-1);
    if (board) this.send('SCORE_BORAD', { ...records.boardRecord(this, board), isLastDeal: true });
    else this.#toast(NO_LAST_DEAL_TEXT);
  }

  showScoreCard() {
    this.send('SCORE_CARD', records.scoreCardRecord(this.table));
  }

  /** The toast stops the client's watchdog. Some requests have also moved or locked cards, which must be undone. */
  refuse(event, message) {
    this.#toast(message);
    if (event === 'DROP_ROUND') this.send(event, { ...this.#handRecord(this.table.human), isDrop: false });
    else if (event === 'DISCARD_CARD' || event === 'FINISH_TIMER_STARTED') this.showHand('END_DRAG');
  }

  #about(player) {
    return { ...seatReference(player), tableId: this.table.id };
  }

  #handRecord(player) {
    const { cards, points } = this.visibleHand(player);
    return { ...this.#about(player), totalPoints: points, cards };
  }

  #countdown(event, msg) {
    this.send(event, { tableId: this.table.id, timer: this.timer, msg });
  }

  #toast(message, popupType = 'middleToastPopup') {
    this.send('SHOW_POP', { isPopup: true, popupType, message });
  }

  #declared(player, massage, declaring = []) {
    this.send('DECLARE', {
      isValidDeclared: massage !== 'INVALID',
      declareUserId: player.id,
      declareSeatIndex: player.seat,
      timer: this.timer,
      tableId: this.table.id,
      massage,
      startDeclarTimerUser: declaring.map(seatReference),
      totalPoints: player.points,
    });
  }
}
