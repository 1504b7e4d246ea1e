// The command line. README.md says what each option is for.
import { parseArgs } from 'node:util';

function number(least, isAllowed = Number.isFinite) {
  return (text) => {
    const value = Number(text);
    if (!isAllowed(value) || value < least) throw new Error(`"${text}" is out of range`);
    return value;
  };
}

const whole = (least) => number(least, Number.isInteger);

function oneOf(...words) {
  return (text) => {
    if (!words.includes(text)) throw new Error(`"${text}" is none of ${words.join(', ')}`);
    return text;
  };
}

const OPTIONS = {
  port: { read: whole(0), fallback: 0 },
  seed: { read: whole(0), fallback: Date.now() % 2 ** 32 },
  speed: { read: number(0.01), fallback: 1 },
  clock: { read: oneOf('real', 'manual'), fallback: 'real' },
  record: { read: String },
  avatars: { read: oneOf('on', 'off'), fallback: 'on' },

  waitTimer: { read: whole(1), fallback: 3 },
  startTimer: { read: whole(3), fallback: 5 },
  turnTimer: { read: whole(1), fallback: 30 },
  extraTimer: { read: whole(1), fallback: 15 },
  extraTurns: { read: whole(0), fallback: 2 },
  declareTimer: { read: whole(1), fallback: 30 },
  boardTimer: { read: whole(1), fallback: 10 },
  splitTimer: { read: whole(1), fallback: 15 },

  players: { read: whole(2) },
  seat: { read: whole(0) },
  toss: { read: oneOf('fair', 'human', 'bot'), fallback: 'fair' },
  wallet: { read: whole(0), fallback: 5000 },
  deals: { read: whole(1) },
  scores: { read: (text) => text.split(',').map(whole(0)) },
  pace: { read: number(0), fallback: 1.2 },
  botsWinAfter: { read: whole(1), fallback: Infinity },
  botsDrop: { read: oneOf('sometimes', 'never'), fallback: 'sometimes' },
};

const flagOf = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

export function readOptions(args) {
  const flags = Object.keys(OPTIONS).map((name) => [flagOf(name), { type: 'string' }]);
  const { values } = parseArgs({ args, options: Object.fromEntries(flags) });
  const options = {};
  for (const [name, { read, fallback }] of Object.entries(OPTIONS)) {
    const text = values[flagOf(name)];
    try {
      options[name] = text === undefined ? fallback : read(text);
    } catch (error) {
      throw new Error(`--${flagOf(name)}: ${error.message}`);
    }
  }
  return options;
}
