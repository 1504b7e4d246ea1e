// The search for the cheapest way to split a hand into groups. Sets of cards are bit masks over the hand.
import { byRank, isJoker, without } from './cards.js';
import { MIN_MELD, fitsRun, fitsSet, isMeld, isSequence, kindOf } from './melds.js';

/** A longer sequence splits into two of these. */
const LONGEST_MELD = 5;

// What the groups chosen so far have achieved.
const HAS_PURE = 1;
const HAS_SEQUENCE = 2;
const HAS_TWO_SEQUENCES = 4;
const HAS_DISCARD = 8;
const PROGRESS_STATES = 16;

function canGrowIntoMeld(cards) {
  const naturals = cards.filter((card) => !isJoker(card));
  return naturals.length < 2 || fitsRun(naturals, LONGEST_MELD) || fitsSet(naturals);
}

/** Every way to use the card at `first`, alone or with later cards. */
function usesOf(hand, first, costs) {
  const card = hand[first];
  const uses = [{ kind: 'loose', cards: [card], mask: 1 << first, cost: costs.loose(card) }];
  if (costs.discard) uses.push({ ...uses[0], kind: 'discard', cost: costs.discard(card) });

  const grow = (chosen, chosenMask, from) => {
    for (let next = from; next < hand.length; next++) {
      const cards = [...chosen, hand[next]];
      if (!canGrowIntoMeld(cards)) continue;
      const mask = chosenMask | (1 << next);
      if (cards.length >= MIN_MELD) {
        const kind = kindOf(cards);
        if (isMeld(kind)) uses.push({ kind, cards, mask, cost: 0 });
      } else if (costs.pair) {
        uses.push({ kind: 'loose', cards, mask, cost: costs.pair(cards) });
      }
      if (cards.length < LONGEST_MELD) grow(cards, mask, next + 1);
    }
  };
  grow([card], 1 << first, first + 1);
  return uses.filter((use) => use.cost < Infinity);
}

function progressAfter(progress, kind) {
  if (kind === 'discard') return progress | HAS_DISCARD;
  if (!isSequence(kind)) return progress;
  return progress | (progress & HAS_SEQUENCE ? HAS_TWO_SEQUENCES : HAS_SEQUENCE) | (kind === 'pure' ? HAS_PURE : 0);
}

function costOfWhatLacks(progress, costs) {
  if (costs.discard && !(progress & HAS_DISCARD)) return Infinity;
  return (progress & HAS_PURE ? 0 : costs.noPure) + (progress & HAS_TWO_SEQUENCES ? 0 : costs.noSecondSequence);
}

function cheapestUses(hand, costs) {
  const usesByCard = hand.map((_, index) => usesOf(hand, index, costs));
  const known = new Map();
  const solve = (left, progress) => {
    if (left === 0) return { cost: costOfWhatLacks(progress, costs) };
    const key = left * PROGRESS_STATES + progress;
    if (known.has(key)) return known.get(key);
    let best = { cost: Infinity };
    const lowestCard = Math.log2(left & -left);
    for (const use of usesByCard[lowestCard]) {
      if ((use.mask & left) !== use.mask || (use.kind === 'discard' && progress & HAS_DISCARD)) continue;
      const rest = solve(left ^ use.mask, progressAfter(progress, use.kind));
      if (use.cost + rest.cost < best.cost) best = { cost: use.cost + rest.cost, use, rest };
    }
    known.set(key, best);
    return best;
  };

  const best = solve((1 << hand.length) - 1, 0);
  const uses = [];
  for (let step = best; step.use; step = step.rest) uses.push(step.use);
  return { cost: best.cost, uses };
}

/**
 * Splits the cards into melds, one group of leftovers and one of spare jokers, at the least cost.
 * `costs` prices a `loose` card, a hand with `noPure` or `noSecondSequence` and, optionally, a `pair` that may
 * become a meld. With a price for a `discard`, exactly one card is set aside.
 */
export function arrange(cards, costs) {
  const { cost, uses } = cheapestUses(cards, costs);
  const melds = uses.filter((use) => isMeld(use.kind)).map((use) => use.cards);
  const loose = uses.filter((use) => use.kind === 'loose').flatMap((use) => use.cards);
  const jokers = loose.filter(isJoker);
  return {
    cost,
    groups: [...melds, without(loose, jokers), jokers].filter((group) => group.length > 0).map(byRank),
    discard: uses.find((use) => use.kind === 'discard')?.cards[0],
  };
}
