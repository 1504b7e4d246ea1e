// The records that several Deals and Pool messages hold.

const SEAT_STATUSES = {
  playing: 'PLAYING',
  declaring: 'DECLAREING',
  declared: 'DECLARED',
  won: 'WIN_ROUND',
  dropped: 'DROP_TABLE_ROUND',
  wrong: 'WRONG_DECLARED',
  watching: 'WATCHING',
  eliminated: 'LOST',
  left: 'LEFT',
};

const ROW_STATUSES = {
  ...SEAT_STATUSES,
  declaring: 'DECLARING',
  declared: 'LOST',
  eliminated: 'ELIMINATED',
  champion: 'WIN',
  draw: 'DRAW',
};

const SPLIT_TEXTS = {
  open: { title: 'Split the prize', message: 'The prize is split only if every player agrees.' },
  agreed: { title: 'Split agreed', message: 'Every player has agreed to split the prize.' },
  declined: { title: 'Split declined', message: 'The prize is not split. The game goes on.' },
};

// The client puts its countdown in place of the "0".
export const WAITING_TEXT = 'Waiting for players: 0 seconds';
export const COUNTDOWN_TEXT = 'The game starts in 0 seconds';

export const seatReference = (player) => ({ userId: player.id, seatIndex: player.seat });

export const seatRecord = (player) => ({
  _id: player.id,
  userId: player.id,
  username: player.name,
  profilePicture: player.avatar,
  seatIndex: player.seat,
  userStatus: SEAT_STATUSES[player.status],
  gameScore: player.score,
});

export function boardRows(dialect, board) {
  return board.rows.map(({ player, outcome, points, score, groups }) => ({
    ...seatReference(player),
    userName: player.name,
    profilePicture: player.avatar,
    DealScore: points,
    gameScore: score,
    Status: ROW_STATUSES[outcome],
    cards: dialect.wireGroups(groups),
    tableId: board.tableId,
    isDeclared: groups.length > 0,
  }));
}

function boardText({ phase, board, terms }) {
  if (phase === 'showdown') return 'Waiting for declarations: 0 seconds';
  if (!board.isFinal) return 'The next deal starts in 0 seconds';
  return terms.variant === 'deals' ? 'A new game starts in 0 seconds' : 'The table closes in 0 seconds';
}

export function boardRecord(dialect, board) {
  const { table } = dialect;
  return {
    tableId: board.tableId,
    timer: dialect.timer,
    trumpCard: [board.wildCard],
    scoreBoradTable: boardRows(dialect, board),
    isSplitAmount: table.splitOffer !== null,
    message: boardText(table),
    isLastDeal: false,
    ...(table.terms.variant === 'deals' && { isLeaveBtn: board.isFinal }),
  };
}

export function splitRecord({ table, timer }) {
  return {
    tableId: table.id,
    ...SPLIT_TEXTS[table.split.outcome],
    timer,
    playersSplitAmountDetails: table.split.shares.map(({ player, amount, agrees, dropsLeft }) => ({
      userId: player.id,
      amount,
      splitStatus: { null: 'Waiting', true: 'Yes', false: 'No' }[agrees],
      remainDrops: dropsLeft,
      userName: player.name,
      gameScore: player.score,
    })),
  };
}

export function scoreCardRecord({ entrants, boards }) {
  const pointsIn = (board, player) => String(board.rows.find((row) => row.player === player)?.points ?? '-');
  return {
    title: ['Deal', ...entrants.map((player) => (player.isBot ? player.name : 'You'))],
    roundScore: boards.map((board, index) => [String(index + 1), ...entrants.map((player) => pointsIn(board, player))]),
    totalScore: ['Total', ...entrants.map((player) => String(player.score))],
    rows: boards.length,
  };
}

/** `buttons` maps each caption to the client's action. The last button is the red one. */
export function commonPopup(title, message, buttons) {
  const captions = Object.keys(buttons);
  return {
    isPopup: true,
    popupType: 'commonPopup',
    title,
    message,
    buttonCounts: captions.length,
    button_text: captions,
    button_color: captions.map((_, index) => (index === captions.length - 1 ? 'red' : 'green')),
    button_methods: Object.values(buttons),
  };
}
