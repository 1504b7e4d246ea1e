// Shuffling and dealing, fair or stacked.
import { HAND_SIZE, marked, newPack, rankOf, suitOf, unmarked, without } from './cards.js';

const WINNING_RUNS = [4, 3, 3, 3];

function findRun(cards, length) {
  for (const first of cards) {
    const run = Array.from({ length }, (_, step) =>
      cards.find((card) => suitOf(card) === suitOf(first) && rankOf(card) === rankOf(first) + step),
    );
    if (run.every(Boolean)) return run;
  }
  return null;
}

/** Thirteen of the cards that make four pure sequences, or null when there are none. */
export function findWinningHand(cards) {
  const hand = [];
  for (const length of WINNING_RUNS) {
    const run = findRun(without(cards, hand), length);
    if (!run) return null;
    hand.push(...run);
  }
  return hand;
}

const namedIn = ({ hand, wild, open, closed }) =>
  [hand === 'winning' ? [] : hand, wild, open, closed].flat().filter(Boolean);

/** Throws unless the stack can be dealt. */
export function checkStack(stack) {
  const named = namedIn(stack).map(unmarked);
  const [unknown] = without(named, newPack());
  if (unknown) throw new Error(`${unknown} is not a card`);
  if (new Set(named).size < named.length) throw new Error('a card is named twice');
  if (Array.isArray(stack.hand) && stack.hand.length > HAND_SIZE) throw new Error('the hand has too many cards');
  if (stack.closedCount < 1) throw new Error('the closed deck needs a card');
}

/**
 * Deals `count` hands. A stack fixes any of: the `hand` at `stackedIndex` (cards, or "winning"), the `wild` card,
 * the first `open` card, the first cards drawn from the `closed` deck and that deck's size, `closedCount`.
 * The piles returned have their top card last.
 */
export function deal(random, count, stack = {}, stackedIndex = 0) {
  let pack = without(random.shuffled(newPack()), namedIn(stack).map(unmarked));
  const stacked = stack.hand === 'winning' ? findWinningHand(pack) : (stack.hand ?? []);
  pack = without(pack, stacked);

  const fill = (cards) => [...cards, ...pack.splice(0, HAND_SIZE - cards.length)];
  const hands = Array.from({ length: count }, (_, index) => fill(index === stackedIndex ? stacked : []));
  const cutCard = stack.wild ?? pack.pop();
  const openCard = stack.open ?? pack.pop();
  const mark = (card) => marked(card, cutCard);
  return {
    wildCard: mark(cutCard),
    hands: hands.map((hand) => hand.map(mark)),
    open: [mark(openCard)],
    closed: [...(stack.closed ?? []), ...pack].slice(0, stack.closedCount).reverse().map(mark),
  };
}

/** Toss cards of `count` different ranks, the highest first. */
export function tossCards(random, count) {
  const oneOfEachRank = new Map(random.shuffled(newPack()).map((card) => [rankOf(card), card]));
  oneOfEachRank.delete(NaN); // the printed jokers
  return [...oneOfEachRank.values()].slice(0, count).sort((a, b) => rankOf(b) - rankOf(a));
}
