// The exact shape of every request: its members, their order and their types.

/** A request that no sound client sends. The message names members, never their values: one may be the token. */
export class Breach extends Error {}

const kind = (name, test) => (value, path) => {
  if (!test(value)) throw new Breach(`${path} is not ${name}`);
};

const text = kind('a text', (value) => typeof value === 'string');
const int = kind('a whole number', Number.isInteger);
const number = kind('a number', Number.isFinite);
const bool = kind('true or false', (value) => typeof value === 'boolean');
const decimal = kind('a decimal text', (value) => typeof value === 'string' && /^-?\d+(\.\d+)?$/.test(value));
const card = kind(
  'a card identifier',
  (value) => typeof value === 'string' && /^([SHDC]_([2-9]|1[0-4])_[0J]|J_J_J)_[12]$/.test(value),
);
const exactly = (expected) => kind(JSON.stringify(expected), (value) => value === expected);

const list = (item, least, most) => (value, path) => {
  if (!Array.isArray(value) || value.length < least || value.length > most) {
    throw new Breach(`${path} is not a list of ${least === most ? least : `${least} to ${most}`}`);
  }
  value.forEach((entry, index) => item(entry, `${path}[${index}]`));
};

const record = (members) => (value, path) => {
  const found = Object.keys(value ?? {}).join(', ');
  const expected = Object.keys(members).join(', ');
  if (found !== expected) throw new Breach(`${path} holds {${found}} in place of {${expected}}`);
  for (const [name, check] of Object.entries(members)) check(value[name], `${path}.${name}`);
};

const request = (data, wrapper = {}) => record({ ...wrapper, data: record(data) });

const identity = { userId: text, tableId: text, currentRound: int };
const place = { destinationGroupIndex: int, cardIndexInGroup: int };
const one = (item) => list(item, 1, 1);
const several = (item) => list(item, 1, 14);

const lobby = {
  minPlayer: int,
  noOfPlayer: int,
  lobbyId: text,
  isUseBot: bool,
  entryFee: decimal,
  moneyMode: text,
  totalRound: int,
  userName: text,
};
const user = { userId: text, profilePic: text, gameId: text, isFTUE: bool };

function poolFamilySignUp(rummyType, gameMembers) {
  const position = { latitude: decimal, longitude: decimal };
  const seat = { inPlay: bool, maximumSeat: int, deviceId: text, balance: int, bootAmount: int, isBot: bool };
  return request(
    {
      accessToken: text,
      ...lobby,
      rummyType: exactly(rummyType),
      ...user,
      ...position,
      fromBack: bool,
      ...gameMembers,
      gameModeId: text,
      ...seat,
    },
    { en: exactly('SIGN_UP') },
  );
}

export const SIGN_UPS = {
  deals: poolFamilySignUp('Deal', { dealType: text, platformCommission: number }),
  pool: poolFamilySignUp('pool', { gamePoolType: text, platformCommission: number, isSplit: bool }),
  points: request({
    acessToken: text,
    ...lobby,
    ...user,
    gameModeId: text,
    rummyType: exactly('points'),
    fromBack: bool,
    deviceId: text,
  }),
  standalonePoints: request({
    userId: text,
    username: text,
    profilePic: text,
    gameId: int,
    lobbyId: text,
    entryFee: number,
    moneyMode: text,
    maximumSeat: int,
    minimumPlayer: int,
    mobileNumber: text,
    chips: int,
    location: record({ latitude: number, longitude: number }),
    rummyType: exactly('points'),
  }),
};

const everyVariant = {
  PICK_CARD_FROM_OPEN_DECK: request(identity),
  PICK_CARD_FROM_CLOSE_DECK: request(identity),
  SHOW_OPENDECK_CARDS: request(identity),
  LAST_DEAL: request(identity),
  SETTING_MENU_GAME_TABLE_INFO: request(identity),
  REJOIN_OR_NEW_GAME: request({ isRejoin: bool, signUpData: text }),
};

const poolFamily = (sizeKey) => ({
  ...everyVariant,
  HEART_BEAT: request({ heartBeat: text }, { en: exactly('HEART_BEAT') }),
  DISCARD_CARD: request({ ...identity, cards: one(card) }),
  END_DRAG: request({ ...identity, cards: one(card), ...place }, { eventName: text }),
  CARDS_IN_SORTS: request(identity, { en: text }),
  GROUP_CARDS: request({ ...identity, cards: several(card) }),
  FINISH_TIMER_STARTED: request({ ...identity, finishCard: one(card) }, { eventName: exactly('FINISH_TIMER_STARTED') }),
  DECLARE: request({ userId: text, currentRound: int, tableId: text }, { en: text }),
  DROP_ROUND: request({ ...identity, [sizeKey]: int }, { eventName: text }),
  LEAVE_TABLE: request(identity, { en: text }),
  SCORE_CARD: request(identity),
  REJOIN_I_AM_BACK: request({ userId: text, tableId: text }),
  MANUAL_SPLIT_AMOUNT: request(identity, { en: exactly('MANUAL_SPLIT_AMOUNT') }),
  SPLIT_AMOUNT: request({ ...identity, isSplitAmount: bool }, { en: exactly('SPLIT_AMOUNT') }),
});

const placedCard = record({ card, groupIndex: int });

export const REQUESTS = {
  deals: poolFamily('dealType'),
  pool: poolFamily('poolType'),
  points: {
    ...everyVariant,
    HEART_BEAT: request({ heartBeat: text }),
    DISCARD_CARD: request({ ...identity, cards: one(placedCard) }),
    END_DRAG: request({ ...identity, cards: one(placedCard), ...place }),
    CARDS_IN_SORTS: request(identity),
    GROUP_CARD: request({ ...identity, cards: several(placedCard) }),
    FINISH_TIMER_STARTED: request({ ...identity, finishCard: one(placedCard) }),
    DECLARE: request(identity),
    DROP: request(identity),
    LEAVE_TABLE: request({ ...identity, isLeaveFromScoreBoard: bool }),
    SWITCH_TABLE: request(identity),
  },
};

export function parseBody(argument) {
  text(argument, 'the argument');
  try {
    return JSON.parse(argument);
  } catch {
    throw new Breach('the argument is not JSON');
  }
}
