// What a group of cards is, and what a hand of groups scores.
import { ACE, RANKS, isJoker, isPrintedJoker, pointsOf, rankOf, suitOf, sum } from './cards.js';

export const MAX_POINTS = 80;
export const MIN_MELD = 3;
const MAX_SET = 4;

export const isSequence = (kind) => kind === 'pure' || kind === 'impure';
export const isMeld = (kind) => isSequence(kind) || kind === 'set';

const countOf = (cards, trait) => new Set(cards.map(trait)).size;

/** Whether the cards fit into one run of `length` ranks. An ace is low or high, and never both. */
export function fitsRun(cards, length) {
  if (length > RANKS.length || countOf(cards, suitOf) > 1 || countOf(cards, rankOf) < cards.length) return false;
  const aceHigh = cards.map(rankOf);
  const aceLow = aceHigh.map((rank) => (rank === ACE ? 1 : rank));
  return [aceHigh, aceLow].some((ranks) => Math.max(...ranks) - Math.min(...ranks) < length);
}

export const fitsSet = (cards) => countOf(cards, rankOf) === 1 && countOf(cards, suitOf) === cards.length;

/** "pure", "impure", "set", "jokers" (nothing but jokers) or "invalid". The order of the cards does not matter. */
export function kindOf(cards) {
  const isLongEnough = cards.length >= MIN_MELD;
  // A wild card that stands in its own place keeps a sequence pure.
  if (isLongEnough && !cards.some(isPrintedJoker) && fitsRun(cards, cards.length)) return 'pure';
  const naturals = cards.filter((card) => !isJoker(card));
  if (naturals.length === 0) return 'jokers';
  if (isLongEnough && fitsRun(naturals, cards.length)) return 'impure';
  if (isLongEnough && cards.length <= MAX_SET && fitsSet(naturals)) return 'set';
  return 'invalid';
}

/**
 * Scores a hand. A pure sequence always counts nothing; the other melds count nothing only in a hand
 * with two sequences, one of them pure.
 */
export function judge(groups) {
  const kinds = groups.map(kindOf);
  const hasSequences = kinds.includes('pure') && kinds.filter(isSequence).length >= 2;
  const judged = groups.map((cards, index) => {
    const kind = kinds[index];
    const isFree = kind === 'pure' || (hasSequences && isMeld(kind));
    return { cards: [...cards], kind, points: isFree ? 0 : Math.min(sum(cards.map(pointsOf)), MAX_POINTS) };
  });
  return {
    groups: judged,
    points: Math.min(sum(judged.map((group) => group.points)), MAX_POINTS),
    isWinning: hasSequences && !kinds.includes('invalid'),
  };
}
