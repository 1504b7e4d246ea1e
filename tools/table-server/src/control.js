import { bestMove } from './game/bots.js';
import { checkStack } from './rules/deal.js';

const BOT_PLANS = ['win', 'drop', 'declareWrongly'];

function must(value, problem) {
  if (!value) throw new Error(problem);
  return value;
}

function describePlayer({ id, name, seat, isBot, status, score, points, hand }) {
  return { id, name, seat, isBot, status, score, points, groups: hand.groups };
}

function describeTable(table) {
  const { round, human, phase } = table;
  const onTurn = phase === 'turn' || phase === 'finish' ? round.current : null;
  return {
    phase,
    tableId: table.id,
    variant: table.terms.variant,
    secondsLeft: table.secondsLeft,
    round: round?.number ?? 0,
    turnCount: round?.turnCount ?? 0,
    dealerSeat: round?.dealer.seat ?? -1,
    turnSeat: onTurn?.seat ?? -1,
    isOwnTurn: onTurn === human,
    wildCard: round?.wildCard ?? '',
    openTop: round?.open.at(-1) ?? '',
    closedCount: round?.closed.length ?? 0,
    finishCard: round?.finishCard ?? '',
    isBoardShown: table.isBoardShown,
    seat: human.seat,
    status: human.status,
    groups: human.hand.groups,
    players: table.players.map(describePlayer),
  };
}

/** The commands with which a test steers the server and asks what is true. README.md describes each. */
export class Control {
  #lobby;
  #world;
  #pauseAt = null;

  constructor(lobby, world) {
    this.#lobby = lobby;
    this.#world = world;
  }

  /** Takes one line of JSON and returns the answer. */
  run(line) {
    try {
      const command = JSON.parse(line);
      must(Object.hasOwn(this.#commands, command.cmd), `unknown command ${command.cmd}`);
      return { ok: true, ...this.#commands[command.cmd](command) };
    } catch (error) {
      return { ok: false, error: error.message };
    }
  }

  onPhase(table) {
    if (this.#pauseAt?.phase !== table.phase) return;
    const { own } = this.#pauseAt;
    if (own !== undefined && own !== (table.round?.current === table.human)) return;
    this.#pauseAt = null;
    this.#world.clock.pause();
  }

  #commands = {
    state: (command) => this.#state(command),
    hint: (command) => {
      const table = this.#table(command);
      const player = this.#player(table, command.seat ?? table.human.seat);
      must(player.hand.cards.length > 0, 'the player has no cards');
      return bestMove(table.round, player);
    },

    stack: (stack) => {
      checkStack(stack);
      this.#world.plans.set('stack', stack);
    },
    bot: (command) => this.#steerBot(command),
    watch: () => this.#world.plans.set('watch', true),
    askToRejoin: () => this.#world.plans.set('askToRejoin', true),
    offerSplit: (command) => this.#offerSplit(command),
    popup: (command) => {
      const link = this.#link(command);
      link.send(link.Dialect.popupEvent, { isPopup: true, ...command.data });
    },
    send: (command) => this.#link(command).send(must(command.event, 'no event is named'), command.data ?? {}),

    pause: ({ phase, own }) => {
      if (phase) this.#pauseAt = { phase, own };
      else this.#world.clock.pause();
    },
    resume: () => this.#world.clock.resume(),
    advance: (command) => {
      const { clock, options } = this.#world;
      must(options.clock === 'manual', 'the clock runs by itself');
      must(command.seconds >= 0, 'time only goes forward');
      const timersRun = clock.advance(command.seconds);
      return { ...this.#state(command), timersRun, secondsToNextTimer: clock.secondsToNextTimer };
    },
    cut: (command) => this.#link(command).cut(),
    stall: (command) => {
      this.#link(command).isStalled = true;
    },
    hold: ({ event }) => this.#world.outbox.hold(event),
    release: () => this.#world.outbox.release(),
  };

  #findAccount({ userId }) {
    return userId === undefined ? this.#lobby.latest : this.#lobby.accountOf(userId);
  }

  #table(command) {
    return must(this.#findAccount(command)?.table, 'the player is at no table');
  }

  #link(command) {
    return must(this.#findAccount(command)?.link, 'the player is not connected');
  }

  #player(table, seat) {
    return must(table.players[seat], `seat ${seat} is empty`);
  }

  #state(command) {
    const account = this.#findAccount(command);
    const { clock, outbox, breaches } = this.#world;
    return {
      phase: 'none',
      isPaused: clock.isPaused,
      held: outbox.heldCount,
      breaches: breaches.length,
      isConnected: Boolean(account?.link),
      signUps: account?.signUps ?? 0,
      refusals: account?.refusals ?? 0,
      wallet: account?.wallet ?? 0,
      ...(account?.table && describeTable(account.table)),
    };
  }

  #steerBot(command) {
    const table = this.#table(command);
    const firstBot = table.contenders.find((player) => player.isBot);
    const bot = this.#player(table, command.seat ?? must(firstBot, 'no bot is at the table').seat);
    must(bot.isBot && bot.isInGame, `no bot plays in seat ${bot.seat}`);
    if (command.action === 'leave') {
      const isInRound = ['turn', 'betweenTurns', 'showdown'].includes(table.phase);
      must(isInRound || (table.isBeforeLockIn && table.players.length > 2), 'a bot cannot leave now');
      must(bot !== table.round?.winner, 'the winner does not leave');
      table.dismiss(bot);
    } else {
      must(BOT_PLANS.includes(command.action), `unknown action ${command.action}`);
      bot.plan = command.action;
    }
    return { seat: bot.seat };
  }

  #offerSplit(command) {
    const offer = { botsAgree: command.botsAgree ?? true };
    const table = this.#findAccount(command)?.table;
    must(table?.terms.variant !== 'points', 'Points has no split');
    if (table?.phase === 'scoreboard' && !table.board.isFinal && table.human.isInGame) table.offerSplit(offer);
    else this.#world.plans.set('split', offer);
  }
}
