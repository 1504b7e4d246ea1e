// Prints, on one line, what the host app would hand over for a signed-in player of this server.
// Usage: node launch.js VARIANT SEATS FIRST_TIME PORT BUNDLE
import { randomUUID } from 'node:crypto';

const VARIANTS = {
  deals: { scene: 'DealRummy', entryFee: 50 },
  pool: { scene: 'PoolRummy', entryFee: 50 },
  points: { scene: 'PointRummy', entryFee: 1 },
};

const [variant, seats, firstTime, port, bundle] = process.argv.slice(2);
const { scene, entryFee } = VARIANTS[variant];

const data = {
  accessToken: randomUUID(),
  location: { latitude: 0, longitude: 0 },
  lobbyData: {
    _id: `practice-${variant}-${seats}`,
    minPlayer: 2,
    noOfPlayer: Number(seats),
    entryFee,
    moneyMode: 'Practice',
    platformCommission: 10,
    isUseBot: true,
    IsFTUE: firstTime === 'true',
    isSplit: true,
    noOfRounds: 2,
    subMode: '2 Deals',
    gameModeName: '101 Pool',
    gameModeId: variant,
  },
  gameData: { game: scene, gameId: '1', assetsPath: bundle, isLandscapeGame: true },
  selfUserDetails: { userID: 'guest', displayName: 'Guest', avatar: `http://127.0.0.1:${port}/avatars/0.png` },
  socketDetails: { hostURL: 'http://127.0.0.1', portNumber: port },
};
console.log(JSON.stringify({ data }));
