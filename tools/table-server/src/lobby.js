import { formatOf } from './game/formats.js';
import { Table } from './game/table.js';

/** Knows every user who has signed up since the server started, and gives each a table or the one they sit at. */
export class Lobby {
  /** The account that signed up last. */
  latest = null;
  #accounts = new Map();
  #world;

  constructor(world) {
    this.#world = world;
  }

  accountOf(userId) {
    return this.#accounts.get(userId);
  }

  signUp(link, { user, terms, wantsNewTable }, acknowledge) {
    const account = this.#admit(link, user);
    const table = wantsNewTable ? null : runningTable(account, terms);
    if (!table) {
      this.#seatAnew(link, terms, acknowledge);
    } else if (this.#world.plans.take('askToRejoin') || table.terms.lobbyId !== terms.lobbyId) {
      link.send('REJOIN_POPUP', table.dialect.rejoinQuestion(), acknowledge);
    } else {
      this.#reseat(link, acknowledge);
    }
  }

  answerRejoinQuestion(link, { user, terms }, isRejoin, acknowledge) {
    const account = this.#admit(link, user);
    if (isRejoin && runningTable(account, terms)) this.#reseat(link, acknowledge);
    else this.#seatAnew(link, terms, acknowledge);
  }

  unseat(account) {
    account.table?.abandon();
    account.table = null;
  }

  /** Until the sign-up is answered the account has no link, so that nothing from a table can overtake the answer. */
  #admit(link, user) {
    if (!this.#accounts.has(user.id)) {
      const { wallet } = this.#world.options;
      this.#accounts.set(user.id, { ...user, wallet, table: null, tableIds: new Set(), signUps: 0, refusals: 0 });
    }
    const account = this.#accounts.get(user.id);
    account.link = null;
    account.signUps++;
    link.account = account;
    this.latest = account;
    return account;
  }

  #seatAnew(link, terms, acknowledge) {
    const { account, Dialect } = link;
    const regulars = Dialect.keepsCompany ? regularsOf(account.table, terms) : [];
    this.unseat(account);
    if (account.wallet < formatOf(terms).boot) {
      link.send(Dialect.popupEvent, Dialect.turnAway('Your balance is too low for this table.'), acknowledge);
      return;
    }
    const table = new Table(account, terms, Dialect, this.#world);
    account.table = table;
    account.tableIds.add(table.id);
    table.open(regulars);
    answerSignUp(link, false, acknowledge);
    table.dialect.welcome();
  }

  #reseat(link, acknowledge) {
    const { table } = link.account;
    // The verdict that the standings were waiting for has been missed anyway.
    if (table.phase === 'showdown') table.showStandings();
    answerSignUp(link, true, acknowledge);
    table.dialect.restore();
  }
}

function runningTable({ table }, terms) {
  return table && table.phase !== 'over' && table.terms.variant === terms.variant ? table : null;
}

/** Those who stay on from a game that was played to its end in the same lobby. */
function regularsOf(table, terms) {
  if (table?.phase !== 'over' || table.terms.lobbyId !== terms.lobbyId || table.terms.seats !== terms.seats) return [];
  return table.players.filter((player) => player.status !== 'left');
}

function answerSignUp(link, isReconnect, acknowledge) {
  link.account.link = link;
  link.send(link.Dialect.signUpEvent, link.account.table.dialect.signUpAnswer(isReconnect), acknowledge);
}
