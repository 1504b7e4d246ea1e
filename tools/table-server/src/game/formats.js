// What sets the three variants apart: the stake, how rounds add up, when the game ends and who is paid.
import { sum } from '../rules/cards.js';
import { MAX_POINTS } from '../rules/melds.js';

const USUAL_DROPS = { first: 20, middle: 40 };
const POOL_DROPS = { 61: { first: 15, middle: 30 }, 101: USUAL_DROPS, 201: { first: 25, middle: 50 } };

export const money = (amount) => Math.round(amount * 100) / 100;

const shareOfPrize = (player, { champions, prize }) => (champions.includes(player) ? prize / champions.length : 0);

/** Everyone starts with chips, a round's winner takes the others' points, and the most chips win after the last deal. */
function deals({ entryFee, size }) {
  return {
    name: `${size} Deals`,
    boot: entryFee,
    drops: USUAL_DROPS,
    startScore: MAX_POINTS * size,
    addUp(players, winner) {
      for (const player of players) player.score -= player.points;
      winner.score += sum(players.map((player) => player.points));
    },
    champions(contenders, { number }) {
      if (number < size && contenders.length > 1) return [];
      const best = Math.max(...contenders.map((player) => player.score));
      return contenders.filter((player) => player.score === best);
    },
    dropsLeft: () => 0,
    payout: shareOfPrize,
  };
}

/** Points add up, a player who reaches the pool's size is out, and the last one in wins. */
function pool({ entryFee, size }) {
  const drops = POOL_DROPS[size] ?? POOL_DROPS[201];
  return {
    name: `${size} Pool`,
    boot: entryFee,
    drops,
    startScore: 0,
    addUp(players, winner) {
      for (const player of players) {
        player.score += player.points;
        if (player.score >= size && player.isInGame && player !== winner) player.status = 'eliminated';
      }
    },
    champions: (contenders) => (contenders.length === 1 ? contenders : []),
    dropsLeft: (player) => Math.max(0, Math.floor((size - 1 - player.score) / drops.first)),
    payout: shareOfPrize,
  };
}

/** One round, with the entry fee as the value of a point. The boot covers the worst loss; the rest of it comes back. */
function points({ entryFee }) {
  const boot = money(entryFee * MAX_POINTS);
  const lossOf = (player) => player.points * entryFee;
  return {
    name: 'Points',
    boot,
    drops: USUAL_DROPS,
    startScore: 0,
    addUp() {},
    champions: (contenders, { winner }) => [winner],
    payout: (player, { champions, players }) =>
      boot + (champions.includes(player) ? sum(players.map(lossOf)) : -lossOf(player)),
  };
}

export const formatOf = (terms) => ({ deals, pool, points })[terms.variant](terms);
