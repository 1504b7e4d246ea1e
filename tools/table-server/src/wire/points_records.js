// The records that several Points messages hold, and REJOIN_I_AM_BACK: a whole table in one message.
import { listOf } from './dialect.js';

const PLAYER_STATES = {
  playing: 'PLAYING',
  declaring: 'DECLAREING',
  declared: 'LOSS',
  won: 'WON',
  champion: 'WON',
  dropped: 'DROP',
  wrong: 'WRONG_SHOW',
  watching: 'WATCHING',
  left: 'QUIT',
};

/** The client wants a name for the closed deck's card, and must not learn the real one. */
export const CLOSED_DECK = ['HIDDEN'];

export const seatsOf = (players) => players.map((player) => player.seat);

export const topFirst = (pile) => [...pile].reverse();

/** Every seat at its own index. An empty one is "PLAYING", since any other state would be written on it. */
export function seatList({ terms, players }) {
  return Array.from({ length: terms.seats }, (_, si) => {
    const { id = '', name = '', avatar = '', status = 'playing' } = players[si] ?? {};
    return { si, userId: id, name, pp: avatar, userState: PLAYER_STATES[status] };
  });
}

/** The members that the join message and the snapshot have in common. */
export function tablePart(dialect) {
  const { round, table } = dialect;
  const isOnTurn = table.phase === 'turn' || table.phase === 'finish';
  return {
    tableId: table.id,
    tableState: dialect.tableState(table.phase),
    currentTurnSeatIndex: isOnTurn ? round.current.seat : -1,
    validDeclaredPlayer: round?.winner?.id ?? '',
    validDeclaredPlayerSI: round?.winner?.seat ?? -1,
    trumpCard: listOf(round?.wildCard),
    opendDeck: topFirst(round?.open ?? []),
    closedDeck: round ? CLOSED_DECK : [],
    finishDeck: listOf(round?.finishCard),
    totalUserTurnTimer: table.options.turnTimer,
    totalUserSeconderyTimer: table.options.extraTimer,
    isSeconderyTimer: isOnTurn && round.isExtraTime,
    isRemainSeconderyTurns: isOnTurn && round.current.extraTurns > 0,
  };
}

/** The client resumes a turn with a second more than it is told, and resumes none when told 0. */
function snapshotTime({ table, timer }) {
  if (table.phase === 'turn') return Math.floor(table.secondsLeft);
  return ['deal', 'betweenTurns', 'reshuffle', 'roundOver'].includes(table.phase) ? 0 : timer;
}

export function pointsSnapshot(dialect) {
  const { round, table } = dialect;
  const { human } = table;
  const { cards, points } = dialect.visibleHand(human);
  const shared = tablePart(dialect);
  return {
    ...shared,
    ...(table.isBoardShown && { tableState: 'SCORE_BOARD' }),
    userId: human.id,
    seatIndex: human.seat,
    name: human.name,
    userState: PLAYER_STATES[human.status],
    pp: human.avatar,
    pts: points,
    cardCount: cards.flatMap(({ group }) => group).length,
    cards,
    bv: table.terms.entryFee,
    chips: dialect.wallet,
    totalPlayers: table.players.length,
    time: snapshotTime(dialect),
    currentTurnUserId: table.players[shared.currentTurnSeatIndex]?.id ?? '',
    DLR: round?.dealer.seat ?? -1,
    playersDetail: seatList(table),
    reconnect: true,
    declareStatus: { finish: 'DECLAREING', showdown: 'DECLARED' }[table.phase] ?? '',
    declareingPlayersSI: seatsOf(round?.declaring ?? []),
  };
}

function amountText(gain) {
  if (gain === null) return '-';
  return `${gain < 0 ? '-' : '+'}₹${Math.abs(gain).toFixed(2)}`;
}

export function boardRecord(dialect, board) {
  return {
    tableId: board.tableId,
    scoreBoardTable: board.rows.map(({ player, outcome, points, gain, groups }) => ({
      userId: player.id,
      si: player.seat,
      pp: player.avatar,
      userName: player.name,
      amount: amountText(gain),
      cards: dialect.wireGroups(groups),
      score: outcome === 'declaring' ? -1 : points,
      result: PLAYER_STATES[outcome],
      isDeclared: groups.length > 0,
    })),
    trumpCard: [board.wildCard],
    timer: dialect.timer,
    isScoreBoardShow: true,
    isNewGameStart: board.isFinal,
  };
}
