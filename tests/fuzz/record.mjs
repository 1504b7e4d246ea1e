// Plays games at the stand-in table server, and writes what the player saw and did as scripts for `Replay`.
// Usage: node record.mjs VARIANT FOLDER [GAME...]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Client, signUpBody } from '../../tools/table-server/test/client.js';
import { startServer } from '../../tools/table-server/test/server_process.js';

const SPEED = 10;
const SHORTEST_WAIT = 0.2;
/** The player is never hurried, however slow the machine. */
const SERVER_OPTIONS = `--speed ${SPEED} --turn-timer 90 --declare-timer 90 --bots-drop never`;

const TAPS = {
  PICK_CARD_FROM_CLOSE_DECK: ['ClosedCard'],
  PICK_CARD_FROM_OPEN_DECK: ['OpenCardBg'],
  CARDS_IN_SORTS: ['sortButton'],
  DISCARD_CARD: ['descardButton'],
  FINISH_TIMER_STARTED: ['finishButton', 'finishYesButton'],
  DECLARE: ['declairButton'],
  DROP_ROUND: ['dropButton', 'dropYesButton'],
  SHOW_OPENDECK_CARDS: ['opendiscardedCardButton'],
  SCORE_CARD: ['scoreCardButton'],
};

class Recorder extends Client {
  lines = [];
  #lastLineAt = performance.now();
  #isAcknowledgement = false;

  write(line) {
    const seconds = ((performance.now() - this.#lastLineAt) / 1000) * SPEED;
    if (seconds >= SHORTEST_WAIT && !this.#isAcknowledgement) this.lines.push(`wait ${seconds.toFixed(1)}`);
    this.lines.push(line);
    this.#lastLineAt = performance.now();
  }

  receive(text) {
    super.receive(text);
    const { event } = this.messages.at(-1);
    if (this.#isAcknowledgement) this.write(`431[${text}]`);
    else if (event !== 'HEART_BEAT') this.write(`42["${event}",${text}]`);
    this.#isAcknowledgement = false;
  }

  askWithAcknowledgement(event, body) {
    this.socket.emit(this.wireName(event), JSON.stringify(body), (text) => {
      this.#isAcknowledgement = true;
      this.receive(text);
    });
  }

  send(event, members) {
    const [entry] = members?.cards ?? members?.finishCard ?? [];
    // The table takes no input until its cards have come to rest.
    if (TAPS[event]) this.write('wait 1.5');
    if (entry && TAPS[event]) this.write(`tap MyCards/${entry.card ?? entry}`);
    for (const node of TAPS[event] ?? []) this.write(`tap ${node}`);
    super.send(event, members);
  }

  async playUntil(phase) {
    for (;;) {
      const now = await this.server.stateWhen((s) => s.phase === phase || s.isOwnTurn || s.status === 'declaring');
      if (now.phase === phase) return;
      await (now.isOwnTurn ? this.playTurn() : this.declare());
    }
  }

  untilOwnTurn() {
    return this.server.stateWhen((state) => state.isOwnTurn);
  }

  async comeBack(answer) {
    this.write('cut');
    this.write('wait 5');
    await this.server.ask('cut');
    await new Promise((resolve) => (this.socket.connected ? this.socket.once('disconnect', resolve) : resolve()));
    this.socket.connect();
    await this.signUp(answer);
    await this.catchUp();
  }
}

const isAtPlay = ({ status }) => status === 'playing';

const GAMES = {
  /** After the empty line comes a round that ends as it began, so it can be played again and again. */
  round: {
    seats: 6,
    options: '--toss human --bots-win-after 1 --deals 3',
    async play(player) {
      if (player.isPoints) {
        player.lines.unshift('');
        return player.playUntil('over');
      }
      await player.playUntil('scoreboard');
      await player.playUntil('deal');
      player.lines.splice(player.lines.findIndex((line) => line.includes('SET_DEALER')), 0, '');
      await player.catchUp();
      player.lines.length = player.lines.findLastIndex((line) => line.includes('SET_DEALER'));
    },
  },
  win: {
    seats: 2,
    options: '--toss human --deals 1 --scores 100',
    prepare: (server) => server.ask('stack', { hand: 'winning' }),
    async play(player) {
      await player.untilOwnTurn();
      await player.request('CARDS_IN_SORTS');
      await player.playUntil('over');
    },
  },
  menus: {
    seats: 2,
    options: '--toss human',
    prepare: (server) => server.ask('offerSplit'),
    async play(player, server) {
      const { groups } = await player.untilOwnTurn();
      const cards = player.entries([groups[0][0]]);
      await player.request('END_DRAG', { cards, destinationGroupIndex: 1, cardIndexInGroup: 0 });
      await player.request('SHOW_OPENDECK_CARDS');
      await player.drop();
      await player.playUntil('scoreboard');
      await player.comeBack();
      player.send('LAST_DEAL');
      player.send('SETTING_MENU_GAME_TABLE_INFO');
      if (!player.isPoints) player.send('SCORE_CARD');
      if (player.variant === 'pool') {
        await player.request('MANUAL_SPLIT_AMOUNT');
        await player.comeBack();
        await player.request('SPLIT_AMOUNT', { isSplitAmount: true });
        await server.stateWhen((state) => state.phase === 'over');
      }
    },
  },
  mishaps: {
    seats: 4,
    options: '--toss human',
    prepare: (server) => server.ask('stack', { closedCount: 1 }),
    async play(player, server) {
      await player.untilOwnTurn();
      await player.comeBack();
      await player.finish((await player.pick()).pickUpCard);
      await player.comeBack();
      await player.request('DECLARE');
      await server.ask('bot', { action: 'leave' });
      await player.comeBack();
      await server.ask('bot', { action: 'drop', seat: (await server.ask('state')).players.findLast(isAtPlay).seat });
      await player.playUntil('scoreboard');
      player.send('LEAVE_TABLE', { isLeaveFromScoreBoard: true });
    },
  },
  showdown: {
    seats: 6,
    options: '--players 4 --toss human --bots-win-after 1',
    async play(player, server) {
      await server.runTo('countdown');
      await server.ask('bot', { action: 'leave' });
      await server.runTo('turn');
      await player.pick('open');
      await player.request('DISCARD_CARD', { cards: player.entries([(await server.ask('state')).groups[0][0]]) });
      await server.ask('resume');
      await server.stateWhen((state) => state.status === 'declaring');
      await player.comeBack();
      await player.playUntil('scoreboard');
    },
  },
  watching: {
    seats: 6,
    options: '--players 4 --bots-win-after 1',
    prepare: (server) => server.ask('watch'),
    async play(player, server) {
      await player.playUntil('scoreboard');
      await server.ask('askToRejoin');
      await player.comeBack('REJOIN_POPUP');
    },
  },
};

async function record(variant, { seats, options, prepare, play }) {
  const endings = [];
  const scope = { after: (ending) => endings.push(ending) };
  try {
    const server = await startServer(scope, `${SERVER_OPTIONS} ${options}`);
    await prepare?.(server);
    const player = new Recorder(scope, server, variant, signUpBody(variant, { seats }));
    await player.signUp();
    await server.ask('resume');
    await play(player, server);
    await player.catchUp();
    return `${player.lines.join('\n')}\n`;
  } finally {
    for (const ending of endings) ending();
  }
}

const [variant, folder, ...names] = process.argv.slice(2);
mkdirSync(folder, { recursive: true });
for (const name of names.length > 0 ? names : Object.keys(GAMES)) {
  writeFileSync(join(folder, `${variant}-${name}.txt`), await record(variant, GAMES[name]));
}
