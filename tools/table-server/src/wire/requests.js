// What each request of a seated player does at the table.
import { Refusal } from '../game/refusal.js';
import { Breach } from './shapes.js';

function roundOf(table) {
  if (!table.round) throw new Refusal('The game has not started yet');
  return table.round;
}

/** Points names a card together with its group. That index goes stale during a drag, so the identifier alone counts. */
function cardsNamed({ human }, entries) {
  const cards = entries.map((entry) => entry.card ?? entry);
  if (new Set(cards).size < cards.length) throw new Breach('a card is named twice');
  // The table may have discarded a card for the player while the request was under way.
  const stranger = cards.find((card) => !human.hand.has(card) && card !== human.lastReleased);
  if (stranger) throw new Breach(`${stranger} is not in the hand`);
  return cards;
}

/** These requests are always answered with the hand, changed or not, since the client waits for it. */
const rearranging = (change) => (table, data, event) => {
  const { hand, status } = table.human;
  const cards = cardsNamed(table, data.cards ?? []);
  const isFree = status === 'playing' || status === 'declaring';
  if (isFree && cards.every((card) => hand.has(card))) change(hand, cards, data);
  table.dialect.showHand(event);
};

const group = rearranging((hand, cards) => hand.group(cards));
const drop = (table) => roundOf(table).drop(table.human);

export const TABLE_REQUESTS = {
  PICK_CARD_FROM_OPEN_DECK: (table) => roundOf(table).pick(table.human, 'open'),
  PICK_CARD_FROM_CLOSE_DECK: (table) => roundOf(table).pick(table.human, 'closed'),
  DISCARD_CARD: (table, data) => roundOf(table).discard(table.human, cardsNamed(table, data.cards)[0]),
  FINISH_TIMER_STARTED: (table, data) => roundOf(table).finish(table.human, cardsNamed(table, data.finishCard)[0]),
  DECLARE: (table) => roundOf(table).declare(table.human),
  DROP: drop,
  DROP_ROUND: drop,

  CARDS_IN_SORTS: rearranging((hand) => hand.sort()),
  GROUP_CARD: group,
  GROUP_CARDS: group,
  END_DRAG: rearranging((hand, [card], data) => hand.move(card, data.destinationGroupIndex, data.cardIndexInGroup)),

  SHOW_OPENDECK_CARDS: (table) => table.dialect.showOpenPile(),
  LAST_DEAL: (table) => table.dialect.showLastDeal(),
  SCORE_CARD: (table) => table.dialect.showScoreCard(),
  SETTING_MENU_GAME_TABLE_INFO: (table) => table.dialect.showTableInfo(),
  REJOIN_I_AM_BACK: (table) => table.dialect.restore(),

  MANUAL_SPLIT_AMOUNT: (table) => table.askForSplit(),
  SPLIT_AMOUNT: (table, data) => table.answerSplit(data.isSplitAmount),
};
