// The bots: who they are, and when they act. A bot's `plan`, set by a test, overrides its next turn.
import { HAND_SIZE, without } from '../rules/cards.js';
import { findWinningHand } from '../rules/deal.js';
import { cheapestGroups, chooseDiscard, isHopeless, wantsOpenCard } from '../rules/strategy.js';
import { PAUSES } from './pauses.js';
import { Player } from './player.js';

const NAMES = ['Asha', 'Rohan', 'Meera', 'Vikram', 'Priya', 'Arjun', 'Kavya', 'Sanjay', 'Nisha', 'Imran', 'Leela'];

/** Bots whose names none of the `seated` players has. */
export function newBots(count, seated, { random, avatarOf }) {
  const taken = seated.map((player) => player.name);
  return random
    .shuffled(without(NAMES, taken))
    .slice(0, count)
    .map((name) => new Player({ id: random.hex(24), name, avatar: avatarOf(NAMES.indexOf(name) + 1), isBot: true }));
}

/** What a bot would do with this player's cards, were it that player's move. */
export function bestMove(round, player) {
  const { cards } = player.hand;
  if (cards.length > HAND_SIZE) {
    const { card, groups, wins } = chooseDiscard(cards);
    return { action: wins ? 'finish' : 'discard', card, groups };
  }
  const groups = cheapestGroups(cards);
  if (round.finishCard) return { action: 'declare', groups };
  const pile = round.canPickOpenCard && wantsOpenCard(cards, round.open.at(-1)) ? 'open' : 'closed';
  return { action: 'pick', pile, groups };
}

export function playAsBot(table, bot) {
  think(table, () => (bot.hand.cards.length > HAND_SIZE ? letGo(table, bot) : pickOrDrop(table, bot)));
}

export function declareAsBot(table, bot) {
  table.later(PAUSES.verdict, () =>
    think(table, () => {
      if (bot.status === 'left') return;
      bot.hand.regroup(cheapestGroups(bot.hand.cards));
      table.round.declare(bot);
    }),
  );
}

function think(table, action) {
  table.later(Math.max(PAUSES.move, table.options.pace * (0.5 + table.random.next())), action);
}

function pickOrDrop(table, bot) {
  const { round, options } = table;
  if (bot.plan === 'win' || (!bot.plan && bot.picks + 1 >= options.botsWinAfter)) {
    swapInWinningHand(round, bot);
  } else if (bot.plan === 'drop' || (!bot.plan && wantsToDrop(table, bot))) {
    bot.plan = null;
    round.drop(bot);
    return;
  }
  round.pick(bot, bestMove(round, bot).pile);
  playAsBot(table, bot);
}

function wantsToDrop({ round, options }, bot) {
  const rivals = round.players.filter((player) => player !== bot && player.status === 'playing');
  return options.botsDrop === 'sometimes' && bot.picks === 0 && rivals.length > 1 && isHopeless(bot.hand.cards);
}

/** Trades cards with the bottom of the closed deck, so that no card is in play twice and a stacked top stays. */
function swapInWinningHand(round, bot) {
  const held = bot.hand.cards;
  const winning = findWinningHand([...held, ...round.closed]);
  if (!winning) return;
  round.closed = without([...held, ...round.closed], winning);
  bot.hand.regroup([winning]);
}

function letGo(table, bot) {
  const { round } = table;
  const { action, card, groups } = bestMove(round, bot);
  const blunders = bot.plan === 'declareWrongly';
  bot.plan = null;
  if (action === 'discard' && !blunders) {
    round.discard(bot, card);
    return;
  }
  bot.hand.regroup(blunders ? [bot.hand.cards] : [...groups, [card]]);
  round.finish(bot, card);
  table.later(PAUSES.verdict, () => think(table, () => round.declare(bot)));
}
