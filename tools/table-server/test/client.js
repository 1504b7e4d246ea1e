import { io } from 'socket.io-client';
import { until } from './server_process.js';

export const TOKEN = 'a-secret-token';
export const VARIANTS = ['deals', 'pool', 'points'];

const POINTS_NAMES = { SIGN_UP: 'SIGNUP', GROUP_CARDS: 'GROUP_CARD', DROP_ROUND: 'DROP', SCORE_BORAD: 'SCORE_BOARD' };
const WRAPPERS = {
  en: ['CARDS_IN_SORTS', 'DECLARE', 'LEAVE_TABLE', 'MANUAL_SPLIT_AMOUNT', 'SPLIT_AMOUNT', 'HEART_BEAT'],
  eventName: ['END_DRAG', 'FINISH_TIMER_STARTED', 'DROP_ROUND'],
};

export function signUpBody(variant, { seats = 4, lobbyId = 'lobby', token = TOKEN, userId = 'me', fee = '10' } = {}) {
  const lobby = {
    minPlayer: 2,
    noOfPlayer: seats,
    lobbyId,
    isUseBot: true,
    entryFee: fee,
    moneyMode: '',
    totalRound: 2,
  };
  const user = { userId, profilePic: '', gameId: '7', isFTUE: false };
  if (variant === 'points') {
    const rest = { gameModeId: '', rummyType: 'points', fromBack: false, deviceId: 'device' };
    return { data: { acessToken: token, ...lobby, userName: 'Me', ...user, ...rest } };
  }
  const isDeals = variant === 'deals';
  return {
    en: 'SIGN_UP',
    data: {
      ...{ accessToken: token, ...lobby, userName: 'Me', rummyType: isDeals ? 'Deal' : 'pool', ...user },
      ...{ latitude: '0', longitude: '0', fromBack: false },
      ...(isDeals
        ? { dealType: '2 Deals', platformCommission: 0 }
        : { gamePoolType: '101 Pool', platformCommission: 0, isSplit: false }),
      ...{ gameModeId: '', inPlay: false, maximumSeat: seats, deviceId: 'device' },
      ...{ balance: 5000, bootAmount: 250, isBot: false },
    },
  };
}

/** A scripted player on a real socket. Events go by their Deals and Pool names, in every variant. */
export class Client {
  /** Every message received, as { event, data }. */
  messages = [];
  #read = 0;

  static async join(test, server, variant, details) {
    const client = new Client(test, server, variant, signUpBody(variant, details));
    await client.signUp();
    return client;
  }

  constructor(test, server, variant, body, auth = { token: TOKEN, userId: 'lobby' }) {
    Object.assign(this, { server, variant, body, isPoints: variant === 'points' });
    const options = { transports: ['websocket'], reconnection: false, forceNew: true, auth };
    this.socket = io(`http://127.0.0.1:${server.port}`, options).onAny((_, text) => this.receive(text));
    test.after(() => this.socket.close());
  }

  receive(text) {
    const { [this.isPoints ? 'eventName' : 'en']: event, data } = JSON.parse(text);
    if (data.signupResponse) this.tableId = data.signupResponse.tableId;
    this.messages.push({ event, data });
  }

  wireName(event) {
    return (this.isPoints && POINTS_NAMES[event]) || event;
  }

  all(event) {
    return this.messages.filter((message) => message.event === this.wireName(event)).map(({ data }) => data);
  }

  /** The next message of this event, skipping what came before it. */
  async next(event) {
    const isWanted = (message, index) => index >= this.#read && message.event === this.wireName(event);
    this.#read = await until(() => this.messages.findIndex(isWanted) + 1);
    return this.messages[this.#read - 1].data;
  }

  /** Returns once everything that the server has sent so far has arrived, and counts it as read. */
  async catchUp() {
    this.#emit('HEART_BEAT', { heartBeat: '' });
    await this.next('HEART_BEAT');
  }

  askWithAcknowledgement(event, body) {
    this.socket.emit(this.wireName(event), JSON.stringify(body), (text) => this.receive(text));
  }

  signUp(answer = 'SIGN_UP') {
    this.askWithAcknowledgement('SIGN_UP', this.body);
    return this.next(answer);
  }

  /** Has the link cut, comes back on a new one and returns the snapshot. */
  async rejoin() {
    await this.catchUp();
    await this.server.ask('cut');
    await until(() => this.socket.disconnected);
    this.socket.connect();
    await this.signUp();
    return this.next(this.isPoints ? 'REJOIN_I_AM_BACK' : 'REJOIN_TABLE');
  }

  get identity() {
    return { userId: this.body.data.userId, tableId: this.tableId, currentRound: 1 };
  }

  send(event, members) {
    const order = event === 'DECLARE' && !this.isPoints ? { userId: '', currentRound: 1 } : {};
    this.#emit(event, { ...order, ...this.identity, ...members });
  }

  /** Sends a request and returns its answer. */
  async request(event, members, answer = event) {
    await this.catchUp();
    this.send(event, members);
    return this.next(answer);
  }

  entries(cards) {
    return this.isPoints ? cards.map((card) => ({ card, groupIndex: 0 })) : cards;
  }

  drop(answer) {
    const size = { deals: { dealType: 0 }, pool: { poolType: 101 }, points: {} }[this.variant];
    return this.request('DROP_ROUND', size, answer);
  }

  pick(pile = 'closed', answer = undefined) {
    return this.request(pile === 'open' ? 'PICK_CARD_FROM_OPEN_DECK' : 'PICK_CARD_FROM_CLOSE_DECK', {}, answer);
  }

  finish(card) {
    return this.request('FINISH_TIMER_STARTED', { finishCard: this.entries([card]) });
  }

  /** Plays the own turn as a bot would, and declares when it can. */
  async playTurn() {
    await this.pick((await this.server.ask('hint')).pile);
    const { action, card } = await this.server.ask('hint');
    if (action === 'discard') {
      await this.request('DISCARD_CARD', { cards: this.entries([card]) });
      return;
    }
    await this.finish(card);
    await this.declare();
  }

  async declare() {
    const { groups } = await this.server.ask('hint');
    for (const cards of groups) await this.request('GROUP_CARDS', { cards: this.entries(cards) });
    this.send('DECLARE');
    await this.catchUp();
  }

  #emit(event, data) {
    const key = Object.keys(WRAPPERS).find((name) => WRAPPERS[name].includes(event));
    this.socket.emit(this.wireName(event), JSON.stringify({ ...(key && !this.isPoints && { [key]: event }), data }));
  }
}

export const groupsIn = ({ cards }) => cards.map(({ group }) => group);
