import { Dialect, LOCK_IN_TEXT, NO_LAST_DEAL_TEXT, PICK_EVENTS, WATCHING_TEXT } from './dialect.js';
import { CLOSED_DECK, boardRecord, pointsSnapshot, seatList, seatsOf, tablePart, topFirst } from './points_records.js';

const WINNER_SECONDS = 3;

const TABLE_STATES = {
  waiting: 'WAIT_FOR_OTHER_PLAYERS',
  countdown: 'ROUND_TIMER_STARTED',
  lockIn: 'LOCK_IN_PERIOD',
  boot: 'COLLECTING_BOOT_AMOUNT',
  toss: 'COLLECTING_BOOT_AMOUNT',
  deal: 'CARD_DEALING',
  turn: 'ROUND_STARTED',
  betweenTurns: 'ROUND_STARTED',
  reshuffle: 'ROUND_STARTED',
  finish: 'DECLAREING',
  showdown: 'DECLARED',
  roundOver: 'ROUND_STARTED',
  winner: 'WINNER_DECLARED',
};

/** The messages of Points. */
export class PointsDialect extends Dialect {
  static nameKey = 'eventName';
  static signUpEvent = 'SIGNUP';
  static popupEvent = 'POPUP';
  /** A game is a single round, so the same players stay on for the next. */
  static keepsCompany = true;
  invalidLabel = 'InValid';

  static turnAway(message) {
    return { message, isPopup: true, popupType: 'commonPopup', title: 'Sorry', isReset: false };
  }

  get wallet() {
    return this.table.account.wallet.toFixed(2);
  }

  tableState(phase) {
    if (phase === 'waiting' && this.table.players.length === 1) return 'WAITING_FOR_PLAYERS';
    return TABLE_STATES[phase] ?? 'SCORE_BOARD';
  }

  /** The client steps through every pair of seat and toss card. */
  tossSeconds(playerCount) {
    return 2.4 + 0.1 * playerCount ** 2;
  }

  signUpAnswer(reconnect) {
    const { player, table } = this.signUpParts();
    return {
      signupResponse: { ...player, gameId: parseInt(this.table.terms.gameId, 10) || 0, chips: this.wallet },
      gameTableInfoData: [{ ...table, playersDetail: seatList(this.table) }],
      reconnect,
    };
  }

  welcome() {
    this.seatsChanged();
    this.#noteWatching();
  }

  /** The snapshot has no room for a scoreboard, so that follows it. */
  restore() {
    const { isBoardShown, phase } = this.table;
    this.send('REJOIN_I_AM_BACK', pointsSnapshot(this));
    if (phase === 'winner') this.#announceWinner();
    else if (isBoardShown) this.standingsChanged();
    else this.#noteWatching();
  }

  seatsChanged() {
    const { terms, players, isBeforeLockIn } = this.table;
    const shared = tablePart(this);
    this.send('JOIN_TABLE', {
      ...shared,
      entryFee: terms.entryFee,
      jointTable: seatList(this.table),
      dealerPlayer: this.round?.dealer.seat ?? -1,
      totalRoundTimer: isBeforeLockIn && players.length > 1 && this.timer > 0 ? this.timer : -1,
      currentTurn: players[shared.currentTurnSeatIndex]?.id ?? '',
      userTurnTimer: this.round ? this.timer : 0,
    });
  }

  countdownStarted() {
    this.send('GAME_START_COUNT_DOWN', { time: this.timer, DLR: -1 });
  }

  lockedIn() {
    this.send('LOCK_IN_PERIOD', { tableId: this.table.id, currentRound: 1, msg: LOCK_IN_TEXT });
  }

  bootCollected() {
    const { format, prize, entrants } = this.table;
    this.send('COLLECT_BOOT_VALUE', {
      updatedUserWallet: this.wallet,
      bv: format.boot,
      tbv: prize,
      collectBootValueSIArray: seatsOf(entrants),
    });
  }

  tossed(draws) {
    const tossCardArr = draws.map(({ player, card }) => ({ userId: player.id, si: player.seat, card }));
    const tossWinnerData = { ...tossCardArr[0], msg: this.tossText(draws[0].player) };
    this.send('TOSS_CARD', { tableId: this.table.id, tossCardArr, tossWinnerData });
  }

  dealt() {
    const { dealer, wildCard, open } = this.round;
    this.send('SET_DEALER', { DLR: dealer.seat, round: 1 });
    const { cards } = this.visibleHand(this.table.human);
    this.send('PROVIDED_CARDS', { cards, opendDeck: open, trumpCard: [wildCard], closedDeck: CLOSED_DECK });
  }

  turnStarted() {
    const { current, turnSeconds, isExtraTime } = this.round;
    this.send('USER_TURN_STARTED', {
      isSeconderyTimer: isExtraTime,
      currentTurnUserId: current.id,
      currentTurnSI: current.seat,
      turnTimer: turnSeconds,
      isRemainSeconderyTurns: current.extraTurns > 0,
    });
  }

  picked(player, pile, card) {
    const detail = pile === 'open' ? { msg: '' } : { pickUpCard: this.visiblePick(player, pile, card) };
    this.send(PICK_EVENTS[pile], { ...this.#handRecord(player), ...detail });
  }

  discarded(player) {
    this.send('DISCARD_CARD', { ...this.#handRecord(player), opendDeck: topFirst(this.round.open) });
  }

  showHand(event) {
    this.send(event, this.#handRecord(this.table.human));
  }

  reshuffled() {
    this.send('RESUFFAL_CARD', { closedDeck: CLOSED_DECK, opendDeck: topFirst(this.round.open) });
  }

  finished(player) {
    const { cards, points } = this.visibleHand(player);
    this.send('FINISH_TIMER_STARTED', {
      currentTurnUserId: player.id,
      currentTurnSI: player.seat,
      turnTimer: this.timer,
      cards,
      totalScorePoint: points,
      finishDeck: [this.round.finishCard],
    });
  }

  declaredRightly(player) {
    this.#declared(player, 'DECLARED');
  }

  declaredWrongly(player) {
    this.#declared(player, 'WRONG_SHOW');
  }

  /** The client would take a DECLARE for a loser's hand as a second win or as a wrong declaration. */
  showedHand() {}

  dropped(player) {
    this.send('DROP', {
      userName: player.name,
      pp: player.avatar,
      userSI: player.seat,
      userId: player.id,
      tableId: this.table.id,
      message: 'Dropped',
      cards: this.visibleHand(player).cards,
    });
  }

  left(player) {
    const { phase, contenders } = this.table;
    this.send('LEAVE_TABLE', {
      ...this.#about(player),
      currentRound: 1,
      name: player.name,
      message: 'LEFT',
      tableState: this.tableState(phase),
      updatedUserCount: contenders.length,
    });
  }

  standingsChanged() {
    this.send('SCORE_BOARD', boardRecord(this, this.table.board));
  }

  celebrate(next) {
    this.table.isBoardShown = true;
    this.table.enter('winner', WINNER_SECONDS, next);
    this.#announceWinner();
  }

  boardShown() {
    this.standingsChanged();
    this.send('UPDATE_USER_WALLET', { chips: this.wallet });
  }

  closed() {
    this.send('NEW_GAME_START', { oldTableId: this.table.id, newTableId: '', isNewGameStart: true });
  }

  showOpenPile() {
    const openDeckCards = topFirst(this.round?.open ?? []);
    this.send('SHOW_OPENDECK_CARDS', { ...this.#about(this.table.human), currentRound: 1, openDeckCards });
  }

  showLastDeal() {
    const board = this.table.account.lastDeal;
    if (board) this.send('LAST_DEAL', { ...boardRecord(this, board), isNewGameStart: false });
    else this.#popup('toastPopup', NO_LAST_DEAL_TEXT);
  }

  /** A popup would leave the client's watchdog running. Only two answers stop it and carry a notice as well. */
  refuse(event, msg) {
    const answer = event === PICK_EVENTS.open ? event : 'GROUP_CARD';
    this.send(answer, { ...this.#handRecord(this.table.human), msg });
  }

  #about(player) {
    return { userId: player.id, si: player.seat, tableId: this.table.id };
  }

  #handRecord(player) {
    const { cards, points } = this.visibleHand(player);
    return { ...this.#about(player), cards, totalScorePoint: points };
  }

  #popup(popupType, message) {
    this.send('POPUP', { message, isPopup: true, popupType });
  }

  #noteWatching() {
    if (this.table.human.status === 'watching') this.#popup('bottomToastPopup', WATCHING_TEXT);
  }

  #declared(player, message) {
    this.send('DECLARE', {
      tableId: this.table.id,
      declareUserId: player.id,
      declareSI: player.seat,
      declareTimer: this.timer,
      siArrayOfdeclaringTimeStart: seatsOf(this.round.declaring),
      message,
    });
  }

  #announceWinner() {
    const [won, ...lost] = this.table.board.rows;
    this.send('WINNER', {
      winnerUserId: won.player.id,
      winnerSI: won.player.seat,
      tableId: this.table.id,
      currentRound: 1,
      totalUsers: lost.map(({ player, gain }) => ({ userId: player.id, si: player.seat, bv: -gain })),
      tbv: won.gain,
    });
  }
}
