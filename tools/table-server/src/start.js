import { once } from 'node:events';
import { createServer } from 'node:http';
import { Server } from 'socket.io';
import { avatarPath, drawAvatars } from './avatars.js';
import { Clock, ManualClock } from './clock.js';
import { Control } from './control.js';
import { Plans } from './game/plans.js';
import { Lobby } from './lobby.js';
import { Random } from './random.js';
import { Link } from './wire/link.js';
import { Outbox } from './wire/outbox.js';

const HOST = '127.0.0.1';
const PING_INTERVAL_MS = 10_000;
const PING_TIMEOUT_MS = 60_000;

/** Puts the server together and has it listen on loopback. */
export async function start(options, onBreach) {
  const avatars = options.avatars === 'on' ? drawAvatars() : new Map();
  const http = createServer(({ url }, response) => {
    if (avatars.has(url)) response.writeHead(200, { 'Content-Type': 'image/png' }).end(avatars.get(url));
    else response.writeHead(404).end();
  }).listen(options.port, HOST);
  await once(http, 'listening');
  const { port } = http.address();

  // What the lobby, the links and the tables share.
  const world = {
    options,
    clock: options.clock === 'manual' ? new ManualClock() : new Clock(options.speed),
    random: new Random(options.seed),
    plans: new Plans(),
    outbox: new Outbox(options.record),
    breaches: [],
    avatarOf: (number) => (avatars.size > 0 ? `http://${HOST}:${port}${avatarPath(number)}` : ''),
    onPhase: (table) => control.onPhase(table),
    reportBreach(breach) {
      world.breaches.push(breach);
      onBreach(breach);
    },
  };
  const lobby = new Lobby(world);
  const control = new Control(lobby, world);

  // A client on a sped-up clock loses patience sooner, so it is pinged sooner.
  const pingInterval = Math.ceil(PING_INTERVAL_MS / options.speed);
  const io = new Server(http, {
    transports: ['websocket'],
    serveClient: false,
    pingInterval,
    pingTimeout: PING_TIMEOUT_MS,
  });
  io.on('connection', (socket) => new Link(socket, lobby, world));
  return { port, control };
}
