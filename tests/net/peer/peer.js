// A Socket.IO and HTTP server on loopback, for the network tests.
// Usage: node peer.js VERSION [KEY CERTIFICATE]
// It prints its port, and then one line for each thing that a test may want to have happened here.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const https = require('node:https');

const [version, key, certificate] = process.argv.slice(2);
const { Server } = require(`socket.io-${version}`);

const redirect = (location) => (response) => response.writeHead(302, { location }).end();
const pages = {
  '/text': (response) => response.end('pong\0!'),
  '/moved': redirect('/text'),
  '/loop': redirect('/loop'),
  '/to-file': redirect(`file://${__filename}`),
  '/to-ftp': redirect('ftp://127.0.0.1:1/'),
  '/endless': (response) => setInterval(() => response.write('x'.repeat(4096)), 1),
  '/silent': () => {},
};

function servePage(request, response) {
  const page = pages[request.url];
  if (page) page(response);
  else response.writeHead(404).end('missing');
}

const server = key
  ? https.createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(certificate) }, servePage)
  : http.createServer(servePage);
const io = new Server(server, { transports: ['websocket'], pingInterval: 100, pingTimeout: 2000 });

io.use((socket, next) => next(socket.handshake.auth.token === 'wrong' ? new Error('Bad token') : undefined));

io.on('connection', (socket) => {
  socket.emit('auth', socket.handshake.auth);
  socket.conn.on('packet', ({ type }) => type === 'pong' && socket.emit('pong heard'));
  socket.on('echo', (text, acknowledge) => (acknowledge ? acknowledge(text) : socket.emit('echo', text)));
  socket.on('parse', (text) => socket.emit('echo', JSON.parse(text), 'second argument'));
  socket.on('repeat', (count) => socket.emit('echo', 'x'.repeat(Number(count))));
  socket.on('binary', () => socket.emit('echo', Buffer.from('42["echo","smuggled"]')));
  // Heard on arrival: socket.io skips the handlers of an event that comes in one read with the goodbye.
  socket.onAny((event, text) => event === 'note' && console.log(text));
  socket.on('kick', () => socket.disconnect());
  socket.on('cut', () => socket.conn.transport.socket.terminate());
  socket.on('disconnect', (reason) => console.log(reason));
});

server.listen(0, '127.0.0.1', () => console.log(server.address().port));
