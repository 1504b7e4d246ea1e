import assert from 'node:assert/strict';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { Client, TOKEN, groupsIn, signUpBody } from './client.js';
import { startServer, until } from './server_process.js';

test('a faulty request is reported, and is not served', async (t) => {
  const server = await startServer(t, '--toss human');
  const client = await Client.join(t, server, 'pool');
  const { wildCard, groups } = await server.runTo('turn');
  const { identity } = client;
  const cases = [
    ['PICK_CARD_FROM_CLOSE_DECK', { data: identity }, /not a text/],
    ['PICK_CARD_FROM_CLOSE_DECK', '{', /not JSON/],
    ['PICK_CARD_FROM_CLOSE_DECK', 'null', /in place of \{data\}/],
    ['PICK_CARD_FROM_CLOSE_DECK', JSON.stringify({ data: { ...identity, currentRound: '1' } }), /currentRound is not/],
    ['PICK_CARD_FROM_CLOSE_DECK', JSON.stringify({ data: { ...identity, userId: 'you' } }), /userId/],
    ['PICK_CARD_FROM_CLOSE_DECK', JSON.stringify({ data: { ...identity, tableId: '' } }), /tableId/],
    ['DECLARE', JSON.stringify({ en: '', data: identity }), /in place of \{userId, currentRound, tableId\}/],
    ['DROP', JSON.stringify({ data: identity }), /no such request/],
    ['GROUP_CARDS', JSON.stringify({ data: { ...identity, cards: [wildCard] } }), /not in the hand/],
    ['SIGN_UP', JSON.stringify(client.body), /no acknowledgement/],
  ];
  for (const [event, argument, expected] of cases) {
    client.socket.emit(event, argument);
    assert.match(await until(() => server.breaches.shift()), expected);
  }
  for (const [token, expected] of [
    ['', /no token/],
    [`${TOKEN}-too`, /connect packet/],
  ]) {
    client.askWithAcknowledgement('SIGN_UP', signUpBody('pool', { token }));
    const breach = await until(() => server.breaches.shift());
    assert.match(breach, expected);
    assert.ok(!breach.includes(TOKEN));
  }
  assert.deepEqual((await server.ask('state')).groups, groups);
});

test('a standalone sign-up needs no token', async (t) => {
  const server = await startServer(t, '--players 2');
  const deals = new Client(t, server, 'deals', signUpBody('deals', { token: '', userId: 'device' }), { token: '' });
  assert.equal((await deals.signUp()).signupResponse.dealType, 2);

  const data = {
    ...{ userId: 'phone', username: 'phone', profilePic: '', gameId: 10000121, lobbyId: '1000000006', entryFee: 0.6 },
    ...{ moneyMode: 'Practice', maximumSeat: 6, minimumPlayer: 2, mobileNumber: '', chips: 5000 },
    ...{ location: { latitude: 1.5, longitude: 2.5 }, rummyType: 'points' },
  };
  const points = new Client(t, server, 'points', { data }, {});
  await points.signUp();
  assert.deepEqual(
    (await points.next('JOIN_TABLE')).jointTable.map((seat) => seat.si),
    [0, 1, 2, 3, 4, 5],
  );
});

test('a player who cannot pay the boot is turned away', async (t) => {
  const server = await startServer(t, '--wallet 799');
  const client = new Client(t, server, 'points', signUpBody('points'));
  assert.equal((await client.signUp('POPUP')).popupType, 'commonPopup');
});

test("a refused move gets an answer that stops the client's watchdog", async (t) => {
  const server = await startServer(t, '--toss bot');
  const stack = { wild: 'C_6_0_1', open: 'S_6_0_1' };
  await server.ask('stack', stack);
  const pool = await Client.join(t, server, 'pool');
  await server.runTo('turn');
  assert.match((await pool.pick('closed', 'SHOW_POP')).message, /wait for your turn/);
  assert.equal((await pool.drop()).isDrop, false);

  const points = await Client.join(t, server, 'points', { seats: 2 });
  await server.ask('stack', { ...stack, hand: ['H_6_0_1'] });
  await server.runTo('turn', true);
  assert.match(
    (await points.request('DISCARD_CARD', { cards: points.entries(['H_6_J_1']) }, 'GROUP_CARDS')).msg,
    /Pick/,
  );
  await points.pick();
  const refusal = await points.pick('open');
  assert.deepEqual([refusal.msg, groupsIn(refusal).flat().length], ['You have already picked a card', 14]);
});

test('the last deal and the score card tell of the round before', async (t) => {
  const server = await startServer(t, '--toss human --seat 0');
  const client = await Client.join(t, server, 'deals', { seats: 2 });
  const { wildCard } = await server.runTo('turn');
  await client.drop();
  await server.runTo('deal');
  const { tableInfo } = await client.next('JOIN_TABLE');
  assert.deepEqual([tableInfo.currentRound, tableInfo.seats[0].userStatus], [2, 'PLAYING']);

  const board = await client.request('LAST_DEAL', {}, 'SCORE_BORAD');
  assert.deepEqual([board.isLastDeal, board.trumpCard], [true, [wildCard]]);
  const { roundScore, totalScore } = await client.request('SCORE_CARD');
  assert.deepEqual([roundScore, totalScore], [[['1', '20', '0']], ['Total', '140', '180']]);
});

test('answers can be held back, a link stalled, and all that is sent recorded', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'table-server-'));
  t.after(() => rmSync(folder, { recursive: true }));
  const server = await startServer(t, `--record ${join(folder, 'sent')}`);
  const client = await Client.join(t, server, 'deals');

  await server.ask('hold', { event: 'SETTING_MENU_GAME_TABLE_INFO' });
  client.send('SETTING_MENU_GAME_TABLE_INFO');
  await client.catchUp();
  assert.deepEqual(client.all('SETTING_MENU_GAME_TABLE_INFO'), []);
  await server.ask('release');
  assert.equal((await client.next('SETTING_MENU_GAME_TABLE_INFO')).variant, '2 Deals');

  await server.ask('stall');
  await server.runTo('lockIn');
  server.child.stdin.end();
  assert.deepEqual(await once(server.child, 'exit'), [0, null]);
  await until(() => client.socket.disconnected);
  assert.deepEqual(client.all('LOCK_IN_PERIOD'), []);

  const recorded = readFileSync(join(folder, 'sent'), 'utf8')
    .trim()
    .split('\n')
    .map((line) => JSON.parse(line).en);
  assert.deepEqual(
    recorded,
    client.messages.map(({ event }) => event).filter((event) => event !== 'HEART_BEAT'),
  );
});
