import { MAX_POINTS } from '../rules/melds.js';

const GROUP_LABELS = { pure: 'Pure Sequence', impure: 'Impure Sequence', set: 'Set', jokers: 'Wild Card' };
const GAME_TYPES = { deals: 'Deals Rummy', pool: 'Pool Rummy', points: 'Points Rummy' };

export const PICK_EVENTS = { open: 'PICK_CARD_FROM_OPEN_DECK', closed: 'PICK_CARD_FROM_CLOSE_DECK' };
export const LOCK_IN_TEXT = 'The table is locked. Good luck!';
export const WATCHING_TEXT = 'You are watching. You will join the next game.';
export const NO_LAST_DEAL_TEXT = 'No deal has been played yet';

export const listOf = (item) => (item ? [item] : []);

/**
 * Turns what happens at a table into messages for its human. This is what the two families of variants share;
 * PoolDialect speaks for Deals and Pool, PointsDialect for Points.
 */
export class Dialect {
  constructor(table) {
    this.table = table;
  }

  get round() {
    return this.table.round;
  }

  get roundNumber() {
    return this.round?.number ?? 1;
  }

  /** The running phase's countdown. */
  get timer() {
    return Math.ceil(this.table.secondsLeft);
  }

  /** What is said while the link is down is lost; the snapshot after the next sign-up makes up for it. */
  send(event, data) {
    this.table.account.link?.send(event, data);
  }

  wireGroups(groups) {
    return groups.map(({ cards, kind, points }) => ({
      group: cards,
      groupType: GROUP_LABELS[kind] ?? this.invalidLabel,
      cardPoints: points,
    }));
  }

  /** The hand as the human may see it: nothing of another player's, and nothing once a scoreboard has cleared it. */
  visibleHand(player) {
    if (player.isBot || this.table.isBoardShown) return { cards: [], points: 0 };
    const { groups, points } = player.hand.judged();
    return { cards: this.wireGroups(groups), points };
  }

  visiblePick(player, pile, card) {
    return pile === 'open' || !player.isBot ? card : '';
  }

  tossText(winner) {
    return winner.isBot ? `${winner.name} won the toss and plays first` : 'You won the toss and play first';
  }

  /** The members that both families' sign-up answers have in common. */
  signUpParts() {
    const { id, account, terms, options, human, players, phase } = this.table;
    return {
      player: {
        _id: account.id,
        un: account.name,
        pp: account.avatar,
        socketid: account.link.id,
        tableId: id,
        lobbyId: terms.lobbyId,
        isRobot: false,
        entryFee: terms.entryFee,
        maximumSeat: terms.seats,
      },
      table: {
        tableId: id,
        seatIndex: human.seat,
        gameType: GAME_TYPES[terms.variant],
        maximumSeat: terms.seats,
        minimumSeat: 2,
        activePlayers: players.length,
        gameStartTimer: options.startTimer,
        turnTimer: options.turnTimer,
        tableState: this.tableState(phase),
        turnCount: this.round?.turnCount ?? 0,
        dealerPlayer: this.round?.dealer.seat ?? -1,
      },
    };
  }

  rejoinQuestion() {
    const { id, account, terms } = this.table;
    return {
      message: 'You are still seated at a table. Do you want to go back to it?',
      rejoinUserData: {
        userId: account.id,
        username: account.name,
        tableId: id,
        maximumSeat: terms.seats,
        lobbyId: terms.lobbyId,
        entryFee: terms.entryFee,
      },
    };
  }

  showTableInfo() {
    const { id, terms, format } = this.table;
    this.send('SETTING_MENU_GAME_TABLE_INFO', {
      tableId: id,
      gameType: GAME_TYPES[terms.variant],
      variant: format.name,
      numberOfDeck: 2,
      printedJoker: '1',
      printedValue: 0,
      drop: {
        FRIST_DROP: `First drop: ${format.drops.first}`,
        MIDDLE_DROP: `Middle drop: ${format.drops.middle}`,
        LAST_DROP: `Full count: ${MAX_POINTS}`,
      },
    });
  }
}
