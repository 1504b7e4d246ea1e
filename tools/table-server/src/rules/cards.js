// A card is its identifier on the wire: suit, rank, wild mark and copy, as in "H_4_0_2" or "C_6_J_1".

export const SUITS = ['S', 'H', 'C', 'D'];
export const ACE = 14;
export const RANKS = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, ACE];
export const HAND_SIZE = 13;

const COPIES = [1, 2];

export const suitOf = (card) => card[0];
export const rankOf = (card) => parseInt(card.slice(2), 10);
export const isPrintedJoker = (card) => card[0] === 'J';

/** True for a printed joker and for a card of the wild rank. */
export const isJoker = (card) => card.includes('J');

export const pointsOf = (card) => (isJoker(card) ? 0 : Math.min(rankOf(card), 10));

export const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

/** Two decks with a printed joker each. No card is marked wild yet. */
export function newPack() {
  return COPIES.flatMap((copy) => [
    ...SUITS.flatMap((suit) => RANKS.map((rank) => `${suit}_${rank}_0_${copy}`)),
    `J_J_J_${copy}`,
  ]);
}

/** The card as it is named in a round where `cutCard` was cut. A cut printed joker makes the aces wild. */
export function marked(card, cutCard) {
  if (isPrintedJoker(card)) return card;
  const wildRank = isPrintedJoker(cutCard) ? ACE : rankOf(cutCard);
  const [suit, rank, , copy] = card.split('_');
  return [suit, rank, Number(rank) === wildRank ? 'J' : '0', copy].join('_');
}

export const unmarked = (card) => (isPrintedJoker(card) ? card : card.replace('J', '0'));

export const without = (cards, removed) => cards.filter((card) => !removed.includes(card));

/** In rank order, printed jokers last. */
export function byRank(cards) {
  const key = (card) => (isPrintedJoker(card) ? ACE + 1 : rankOf(card));
  return [...cards].sort((a, b) => key(a) - key(b));
}
