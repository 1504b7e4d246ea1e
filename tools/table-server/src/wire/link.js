import { Refusal } from '../game/refusal.js';
import { PointsDialect } from './points_dialect.js';
import { PoolDialect } from './pool_dialect.js';
import { TABLE_REQUESTS } from './requests.js';
import { Breach, REQUESTS, parseBody } from './shapes.js';
import { readSignUp } from './sign_up.js';

/** One client's socket: it checks what comes in, passes it to the lobby or the table, and wraps what goes out. */
export class Link {
  /** The family that the client has signed up for. */
  Dialect = null;
  account = null;
  /** A stalled link stays open and carries nothing, either way. */
  isStalled = false;
  #socket;
  #lobby;
  #world;
  #variant = null;

  constructor(socket, lobby, world) {
    this.#socket = socket;
    this.#lobby = lobby;
    this.#world = world;
    socket.onAny((event, argument, acknowledge) => {
      if (event === 'FLUSH' && world.options.clock === 'manual') acknowledge('');
      else this.#receive(event, argument, acknowledge);
    });
    socket.on('disconnect', () => {
      if (this.account?.link === this) this.account.link = null;
    });
  }

  get id() {
    return this.#socket.id;
  }

  /** Sends an event or, given `acknowledge`, the same envelope as a request's acknowledgement. */
  send(event, data, acknowledge) {
    this.#post(event, { [this.Dialect.nameKey]: event, data }, acknowledge);
  }

  /** Ends the link with no goodbye, as a network would. */
  cut() {
    this.#socket.conn.close();
  }

  #post(event, envelope, acknowledge) {
    if (this.isStalled) return;
    const deliver = acknowledge ?? ((text) => this.#socket.emit(event, text));
    this.#world.outbox.post(event, JSON.stringify(envelope), deliver);
  }

  #receive(event, argument, acknowledge) {
    if (this.isStalled) return;
    try {
      const body = parseBody(argument);
      if (event === 'HEART_BEAT') this.#echoHeartbeat(body);
      else if (event === 'SIGN_UP' || event === 'SIGNUP') this.#signUp(event, body, acknowledge);
      // Right after a reconnect a tap may overtake the sign-up. There is no table to give it to.
      else if (this.#variant) this.#serve(event, body, acknowledge);
    } catch (error) {
      if (!(error instanceof Breach)) throw error;
      this.#world.reportBreach(`${event}: ${error.message}`);
    }
  }

  /** A heartbeat may come before the sign-up; its wrapper then tells the family. */
  #echoHeartbeat(body) {
    const variant = this.#variant ?? (body?.en === undefined ? 'points' : 'pool');
    REQUESTS[variant].HEART_BEAT(body, 'the request');
    const { nameKey } = variant === 'points' ? PointsDialect : PoolDialect;
    this.#post('HEART_BEAT', { [nameKey]: 'HEART_BEAT', data: body.data });
  }

  #readSignUp(event, body) {
    return readSignUp(event, body, this.#socket.handshake.auth, this.#world.options);
  }

  #signUp(event, body, acknowledge) {
    requireAcknowledgement(acknowledge);
    const signUp = this.#readSignUp(event, body);
    this.Dialect = event === 'SIGNUP' ? PointsDialect : PoolDialect;
    this.#variant = signUp.terms.variant;
    this.#lobby.signUp(this, signUp, acknowledge);
  }

  #serve(event, body, acknowledge) {
    const shapes = REQUESTS[this.#variant];
    if (!Object.hasOwn(shapes, event)) throw new Breach(`${this.#variant} has no such request`);
    shapes[event](body, 'the request');
    const { data } = body;
    if (event === 'REJOIN_OR_NEW_GAME') {
      if (this.#variant === 'points') requireAcknowledgement(acknowledge);
      const signUp = this.#readSignUp(this.Dialect.signUpEvent, parseBody(data.signUpData));
      this.#lobby.answerRejoinQuestion(this, signUp, data.isRejoin, acknowledge);
    } else if (this.account?.link === this && this.#isForCurrentTable(data)) {
      this.#serveAtTable(this.account.table, event, data, acknowledge);
    }
  }

  /** A request for a table that has just closed is late, not wrong. */
  #isForCurrentTable({ userId, tableId }) {
    if (userId !== this.account.id) throw new Breach("userId is not the signed-up player's");
    if (!this.account.tableIds.has(tableId)) throw new Breach("tableId names none of the player's tables");
    return tableId === this.account.table?.id;
  }

  #serveAtTable(table, event, data, acknowledge) {
    if (event === 'LEAVE_TABLE') {
      table.dialect.left(table.human);
      this.#lobby.unseat(this.account);
    } else if (event === 'SWITCH_TABLE') {
      requireAcknowledgement(acknowledge);
      this.#lobby.unseat(this.account);
      this.send(event, { tableId: table.id }, acknowledge);
    } else {
      this.#play(table, event, data);
    }
  }

  #play(table, event, data) {
    try {
      TABLE_REQUESTS[event](table, data, event);
    } catch (error) {
      if (!(error instanceof Refusal)) throw error;
      this.account.refusals++;
      table.dialect.refuse(event, error.message);
    }
  }
}

function requireAcknowledgement(acknowledge) {
  if (typeof acknowledge !== 'function') throw new Breach('the request asks for no acknowledgement');
}
