import { SUITS, byRank, isJoker, suitOf, without } from './cards.js';
import { isMeld, judge, kindOf } from './melds.js';

/** More groups than this leave no room to read the cards on a phone. */
const MAX_GROUPS = 6;

/** One player's cards, in the groups and the order in which the player keeps them. */
export class Hand {
  constructor(groups = []) {
    this.regroup(groups);
  }

  get cards() {
    return this.groups.flat();
  }

  has(card) {
    return this.cards.includes(card);
  }

  judged() {
    return judge(this.groups);
  }

  regroup(groups) {
    this.groups = groups.filter((group) => group.length > 0).map((group) => [...group]);
  }

  /** A picked card goes to the right end, where it spoils no meld. */
  add(card) {
    const last = this.groups.at(-1);
    if (isMeld(kindOf(last))) this.groups.push([card]);
    else last.push(card);
  }

  remove(cards) {
    this.regroup(this.groups.map((group) => without(group, cards)));
  }

  sort() {
    const jokers = this.cards.filter(isJoker);
    const naturals = byRank(without(this.cards, jokers));
    this.regroup([...SUITS.map((suit) => naturals.filter((card) => suitOf(card) === suit)), jokers]);
  }

  /** Makes the cards a new first group. */
  group(cards) {
    this.remove(cards);
    while (this.groups.length >= MAX_GROUPS) this.#mergeLeftovers();
    this.groups.unshift(byRank(cards));
  }

  /** `index` counts the cards of the destination as they stood before the moved card left its place. */
  move(card, groupIndex, index) {
    const destination = Math.max(0, Math.min(groupIndex, this.groups.length - 1));
    const place = Math.max(0, index);
    this.regroup(
      this.groups.map((group, at) => {
        if (at !== destination) return without(group, [card]);
        return [...without(group.slice(0, place), [card]), card, ...without(group.slice(place), [card])];
      }),
    );
  }

  #mergeLeftovers() {
    const [kept, merged] = this.groups.filter((group) => !isMeld(kindOf(group))).slice(-2);
    kept.push(...merged.splice(0));
    this.regroup(this.groups);
  }
}
