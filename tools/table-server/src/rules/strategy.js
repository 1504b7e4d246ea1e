// How a bot plays its cards. It looks only at its own hand and the top of the open pile.
import { arrange } from './arrange.js';
import { isJoker, pointsOf } from './cards.js';
import { fitsRun, fitsSet, judge } from './melds.js';

/** Roughly how far a hand is from winning. Points only break ties, so that high cards go first. */
const DISTANCE = {
  loose: (card) => (isJoker(card) ? 0 : 10 + pointsOf(card) / 10),
  pair(cards) {
    if (cards.some(isJoker)) return Infinity;
    if (fitsRun(cards, 2)) return 12;
    return fitsRun(cards, 3) || fitsSet(cards) ? 15 : Infinity;
  },
  noPure: 30,
  noSecondSequence: 15,
};

const DISTANCE_AFTER_DISCARD = { ...DISTANCE, discard: (card) => (isJoker(card) ? 1 : 0) };

/** What a hand counts when it is shown. The sequences come first, since nothing else counts without them. */
const POINTS = { loose: pointsOf, noPure: 1000, noSecondSequence: 500 };

/** An open card must beat what an unseen card is likely to bring: a mere pair is not enough. */
const GAIN_WORTH_A_PICK = 9;

const HOPELESS_DISTANCE = 140;

export const isHopeless = (cards) => arrange(cards, DISTANCE).cost > HOPELESS_DISTANCE;

export function wantsOpenCard(cards, openCard) {
  const withIt = arrange([...cards, openCard], DISTANCE_AFTER_DISCARD);
  if (withIt.discard === openCard) return false;
  return isJoker(openCard) || arrange(cards, DISTANCE).cost - withIt.cost > GAIN_WORTH_A_PICK;
}

/** For 14 cards: the card to let go, the groups of the rest, and whether they win. */
export function chooseDiscard(cards) {
  const { discard, groups } = arrange(cards, DISTANCE_AFTER_DISCARD);
  return { card: discard, groups, wins: judge(groups).isWinning };
}

export const cheapestGroups = (cards) => arrange(cards, POINTS).groups;
