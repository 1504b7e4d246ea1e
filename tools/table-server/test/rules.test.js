import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Random } from '../src/random.js';
import { marked, newPack, unmarked } from '../src/rules/cards.js';
import { deal } from '../src/rules/deal.js';
import { Hand } from '../src/rules/hand.js';
import { judge, kindOf } from '../src/rules/melds.js';
import { cheapestGroups, chooseDiscard } from '../src/rules/strategy.js';

/** "S2 H14 J" as identifiers, with sixes wild. A second copy is written "S2'". */
const cards = (text) =>
  text.split(' ').map((name) => {
    const copy = name.endsWith("'") ? 2 : 1;
    return name[0] === 'J' ? `J_J_J_${copy}` : marked(`${name[0]}_${parseInt(name.slice(1))}_0_${copy}`, 'C_6_0_1');
  });
const groups = (text) => text.split(' | ').map(cards);

test('a group is judged by its cards, in any order', () => {
  const cases = {
    pure: ['S2 S3 S4', 'S4 S2 S3', 'H14 H2 H3', 'H12 H13 H14', 'D5 D6 D7'],
    impure: ['S2 J S4', 'S2 S3 H6', 'S9 J H6', 'H14 C6 H3 H4', 'H11 J H13 H14', 'D5 D6 J D8'],
    set: ['S9 H9 D9', 'S9 H9 D9 C9', 'S9 H9 J', 'S9 H9 J C6'],
    jokers: ['J', 'J S6', 'S6 H6 D6'],
    invalid: ['S2', 'S2 S3', 'S2 J', 'H13 H14 H2', 'S2 S3 H4', "S2 S3 S3'", 'S2 J S5', "S9 S9' H9", 'S9 H9 D9 C9 J'],
  };
  for (const [kind, texts] of Object.entries(cases)) {
    for (const text of texts) assert.equal(kindOf(cards(text)), kind, text);
  }
});

test('a hand scores by the sequences it has', () => {
  const cases = [
    ['S2 S3 S4 | H9 J H11 | S13 H13 D13 | C2 C3 C4 C5', 0, true],
    ['S2 S3 S4 S5 | H8 H9 H10 H11 | S13 H13 D13 | J C6', 0, true],
    ['S2 S3 S4 | H9 J H11 | S13 H13 D13 | C2 C3 D14 H6', 15, false],
    ['S2 S3 S4 | S5 H5 D5 | S7 H7 D7 | H2 D2 C2 J', 42, false],
    ['S2 S3 J | H2 H3 C6 | S4 H4 D4 | S5 H5 D5 C5', 42, false],
    ['S14 H14 S13 H13 D12 C12 S11 H10 D10 C9 S8 H2 D3', 80, false],
  ];
  for (const [text, points, isWinning] of cases) {
    const judged = judge(groups(text));
    assert.deepEqual([judged.points, judged.isWinning], [points, isWinning], text);
  }
});

test('a drag counts the destination as it stood before the card left', () => {
  const cases = [
    ['S2', 0, 2, 'S3 S2 S4 | H9'],
    ['S4', 0, 0, 'S4 S2 S3 | H9'],
    ['S3', 0, 1, 'S2 S3 S4 | H9'],
    ['S2', 1, 1, 'S3 S4 | H9 S2'],
    ['H9', 0, 2, 'S2 S3 H9 S4'],
    ['S2', 9, 9, 'S3 S4 | H9 S2'],
  ];
  for (const [card, group, index, expected] of cases) {
    const hand = new Hand(groups('S2 S3 S4 | H9'));
    hand.move(cards(card)[0], group, index);
    assert.deepEqual(hand.groups, groups(expected), `${card} to ${group}, ${index}`);
  }
});

test('a seventh group joins leftovers and breaks no meld', () => {
  const hand = new Hand(groups('H2 H9 C13 D13 | D2 | S2 S3 S4 | C9 | D11 | S9 S10 S11'));
  hand.group(cards('C13 D13'));
  assert.deepEqual(hand.groups, groups('C13 D13 | H2 H9 | D2 | S2 S3 S4 | C9 D11 | S9 S10 S11'));
});

test('a bot finds the win, and the cheapest way to lose', () => {
  const move = chooseDiscard(cards('H11 S13 C4 S2 D8 J S4 H13 C2 H9 S3 D13 C5 C3'));
  assert.deepEqual([move.card, move.wins], [cards('D8')[0], true]);
  // The four kings are tempting, but the spade is needed for the only pure sequence.
  assert.equal(judge(cheapestGroups(cards('S13 H13 D13 C13 S12 S11 H2 H4 J D2 C3 D8 C9'))).points, 22);
});

test('a stacked deal uses each card once, and a cut joker makes the aces wild', () => {
  const stack = { hand: ['S_14_0_1', 'H_6_J_1'], wild: 'J_J_J_1', open: 'D_2_0_2', closed: ['C_3_0_1', 'C_4_0_1'] };
  const { hands, wildCard, open, closed } = deal(new Random(1), 6, stack, 2);
  assert.deepEqual(hands[2].slice(0, 2), ['S_14_J_1', 'H_6_0_1']);
  assert.deepEqual([open, closed.slice(-2)], [['D_2_0_2'], ['C_4_0_1', 'C_3_0_1']]);
  assert.deepEqual([...hands.flat(), wildCard, ...open, ...closed].map(unmarked).sort(), newPack().sort());
});
