// REJOIN_TABLE: a whole Deals or Pool table in one message.
import { LOCK_IN_TEXT, listOf } from './dialect.js';
import { COUNTDOWN_TEXT, WAITING_TEXT, boardRecord, seatRecord, seatReference, splitRecord } from './pool_records.js';

function roundPart(dialect) {
  const { round, table } = dialect;
  const { cards, points } = dialect.visibleHand(table.human);
  const isOnTurn = table.phase === 'turn' || table.phase === 'finish';
  return {
    dealerIndex: round.dealer.seat,
    currentTurnSeatIndex: isOnTurn ? round.current.seat : -1,
    currentTurnUserId: isOnTurn ? round.current.id : '',
    userTotalTurnTimer: round.turnSeconds,
    isSecondaryTurn: round.isExtraTime,
    isSeconderyTurnsRemain: isOnTurn && round.current.extraTurns > 0,
    trumpCard: [round.wildCard],
    opendDeck: round.open,
    finishDeck: listOf(round.finishCard),
    cards,
    cardCounts: cards.flatMap(({ group }) => group).length,
    totalPoints: points,
  };
}

function boardPart(dialect) {
  const { table } = dialect;
  const part = { tableState: 'DISPLAY_SCOREBOARD', isScoreBoard: true, scoreBord: boardRecord(dialect, table.board) };
  if (!table.split) return part;
  const { title, message, playersSplitAmountDetails } = splitRecord(dialect);
  return {
    ...part,
    isSplit: true,
    isResultSplit: !table.split.isOpenToHuman,
    popupData: { msg: message, title },
    splitDetails: playersSplitAmountDetails,
  };
}

function phasePart(dialect) {
  const { round, table } = dialect;
  if (table.isBoardShown) return boardPart(dialect);
  switch (table.phase) {
    case 'waiting':
      return { message: WAITING_TEXT };
    case 'countdown':
      return { message: COUNTDOWN_TEXT };
    case 'lockIn':
      return { message: COUNTDOWN_TEXT, popupData: { msg: LOCK_IN_TEXT, title: '' } };
    case 'finish':
      return { finishTimerStartPlayerDetail: seatReference(round.current) };
    case 'showdown':
      return { isDeclareTimerStart: true, otherPlayerDeclares: round.declaring.map(seatReference) };
    default:
      return {};
  }
}

export function poolSnapshot(dialect) {
  const { table } = dialect;
  return {
    tableId: table.id,
    tableState: dialect.tableState(table.phase),
    timer: dialect.timer,
    bootAmount: table.format.boot,
    currentRound: dialect.roundNumber,
    winPrice: table.prize,
    balance: dialect.wallet,
    chips: dialect.wallet,
    selfPlayerDetails: seatRecord(table.human),
    playersDetails: table.players.map(seatRecord),
    ...(table.round && roundPart(dialect)),
    ...phasePart(dialect),
  };
}
