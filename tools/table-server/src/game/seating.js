// Who sits where when a table opens.
import { newBots } from './bots.js';
import { Player } from './player.js';

/**
 * The players of a new table in seat order, and how many of them are there at first: the human takes the next free
 * seat, so those before that seat came earlier. The `regulars` of the human's last table stay on in their order.
 */
export function gatherPlayers(account, seats, regulars, world) {
  const { options, random } = world;
  const count = Math.min(options.players ?? seats, seats);
  if (regulars.length > 0) {
    const stayers = regulars.map((player) => new Player(player));
    return { players: [...stayers, ...newBots(count - stayers.length, stayers, world)], present: stayers.length };
  }
  const human = new Player(account);
  const seat = Math.min(options.seat ?? random.below(count), count - 1);
  const players = newBots(count - 1, [human], world);
  players.splice(seat, 0, human);
  return { players, present: seat + 1 };
}
