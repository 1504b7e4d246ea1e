import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Client, VARIANTS } from './client.js';
import { startServer } from './server_process.js';

const PATIENT = '--turn-timer 6000 --declare-timer 6000';
const CARD = /[SHDCJ]_\w+?_[0J]_[12]/g;

async function playToTheEnd(server, client) {
  await server.ask('resume');
  for (;;) {
    const state = await server.stateWhen((now) => now.phase === 'over' || now.isOwnTurn || now.status === 'declaring');
    if (state.phase === 'over') break;
    await (state.isOwnTurn ? client.playTurn() : client.declare());
  }
  await client.catchUp();
  return server.ask('state');
}

/** Until a scoreboard, the only cards on the wire are those the player was dealt or picked, and those laid face up. */
function assertNoCardLeaks({ messages }) {
  let seen = new Set();
  for (const { event, data } of messages.filter((message) => !/SCORE_BO|TOSS/.test(message.event))) {
    if (event === 'PROVIDED_CARDS') {
      seen = new Set(JSON.stringify(data).match(CARD));
      assert.equal(seen.size, 15);
    }
    if (event === 'PICK_CARD_FROM_CLOSE_DECK' && data.userId === 'me') seen.add(data.pickUpCard);
    if (event === 'DISCARD_CARD') seen.add((data.discardCard ?? data.opendDeck)[0]);
    if (event === 'FINISH_TIMER_STARTED') seen.add((data.finishCard ?? data.finishDeck)[0]);
    for (const card of JSON.stringify(data).match(CARD) ?? []) assert.ok(seen.has(card), `${event} shows ${card}`);
  }
}

const rowsOf = (board) => board.scoreBoradTable ?? board.scoreBoardTable;
const ownRow = (board) => rowsOf(board).find((row) => row.userId === 'me');

const ENDINGS = {
  deals(client, { players, round }) {
    assert.equal(round, 2);
    assert.equal(
      players.reduce((total, player) => total + player.score, 0),
      160 * players.length,
    );
    assert.equal(client.all('SCORE_BORAD').at(-1).isLeaveBtn, true);
    assert.equal(client.all('NEW_GAME_START').length, 1);
  },
  pool(client, { players, status }) {
    for (const player of players) assert.equal(player.status === 'eliminated', player.score >= 101);
    assert.ok(status === 'eliminated' || players.filter((player) => player.score < 101).length === 1);
    assert.deepEqual(client.all('SHOW_POP').at(-1).button_methods, ['PopupNewSignup', 'PopupExitBtnClick']);
  },
  points(client) {
    const ending = client.messages
      .map(({ event }) => event)
      .filter((event) => /WINNER|SCORE_BOARD|NEW_GAME/.test(event));
    assert.deepEqual(ending.slice(-3), ['WINNER', 'SCORE_BOARD', 'NEW_GAME_START']);
  },
};

function expectedGain(client, playerCount) {
  const board = client.all('SCORE_BORAD').at(-1);
  if (!client.isPoints) return (ownRow(board).Status === 'WIN' ? 10 * playerCount : 0) - 10;
  const scores = ownRow(board).result === 'WON' ? rowsOf(board).map((row) => row.score) : [-ownRow(board).score];
  return 10 * scores.reduce((total, score) => total + score);
}

for (const variant of VARIANTS) {
  for (const seats of [2, 6]) {
    test(`${variant}: a whole game at ${seats} seats, and the next sign-up gets a new table`, async (t) => {
      const server = await startServer(t, `${PATIENT} --seed ${seats} --speed 400`);
      const client = await Client.join(t, server, variant, { seats });
      const state = await playToTheEnd(server, client);

      ENDINGS[variant](client, state);
      assertNoCardLeaks(client);
      assert.equal(Number(client.all('UPDATE_USER_WALLET').at(-1).chips), 5000 + expectedGain(client, seats));
      assert.deepEqual(new Set(client.all('USER_TURN_STARTED').map((turn) => turn.turnTimer)), new Set([6000]));
      assert.deepEqual([state.refusals, server.breaches], [0, []]);
      assert.notEqual((await client.signUp()).signupResponse.tableId, state.tableId);
    });
  }

  test(`${variant}: a wrong declaration costs 80, and its finish card tops the open pile`, async (t) => {
    const server = await startServer(t, '--toss human --bots-win-after 2');
    const client = await Client.join(t, server, variant);
    await server.runTo('turn');
    const { pickUpCard } = await client.pick();
    await client.finish(pickUpCard);
    const verdict = await client.request('DECLARE');
    assert.equal(verdict.massage ?? verdict.message, client.isPoints ? 'WRONG_SHOW' : 'INVALID');
    assert.equal((await server.ask('state')).openTop, pickUpCard);

    await server.runTo('scoreboard');
    await client.catchUp();
    const row = ownRow(client.all('SCORE_BORAD').at(-1));
    assert.equal(row.DealScore ?? row.score, 80);
  });

  test(`${variant}: a loser sees no scoreboard until the hand is declared`, async (t) => {
    const server = await startServer(t, `${PATIENT} --toss bot --bots-win-after 1`);
    const client = await Client.join(t, server, variant);
    await server.ask('resume');
    await server.stateWhen(({ players }) => players.filter((player) => player.status === 'declared').length === 2);
    await client.catchUp();
    assert.deepEqual(client.all('SCORE_BORAD'), []);
    assert.ok(ownRow(await client.request('DECLARE', {}, 'SCORE_BORAD')).isDeclared);
  });
}

test('an idle player gets extra time, loses the picked card, is never picked for, and is dropped', async (t) => {
  const server = await startServer(t, '--toss human --extra-turns 1 --turn-timer 5 --extra-timer 3');
  const client = await Client.join(t, server, 'pool', { seats: 2 });
  await server.runTo('turn');
  const { pickUpCard } = await client.pick();
  await server.runTo('roundOver');
  await client.catchUp();

  const own = (event) => client.all(event).filter((data) => (data.userId ?? data.currentTurnUserId) === 'me');
  assert.deepEqual(
    own('USER_TURN_STARTED').map((turn) => turn.turnTimer),
    [5, 3, 5, 5, 5],
  );
  assert.deepEqual(
    own('DISCARD_CARD').map((data) => data.discardCard),
    [[pickUpCard]],
  );
  assert.equal(own('PICK_CARD_FROM_CLOSE_DECK').length, 1);
  assert.equal(own('DROP_ROUND')[0].totalPoints, 40);
});

test('an empty closed deck is rebuilt from all but the top of the open pile', async (t) => {
  const server = await startServer(t, PATIENT);
  await server.ask('stack', { closedCount: 3 });
  const client = await Client.join(t, server, 'points');
  await server.ask('pause', { phase: 'reshuffle' });
  await server.ask('resume');
  while (!(await server.stateWhen((now) => now.isOwnTurn || now.isPaused)).isPaused) await client.playTurn();

  const { opendDeck } = await client.next('RESUFFAL_CARD');
  const pile = client.all('DISCARD_CARD').at(-1).opendDeck;
  assert.deepEqual(opendDeck, [pile[0]]);
  assert.equal((await server.ask('state')).closedCount, pile.length - 1);
});

test('a table that starts short is rearranged before the boot, with dense seats', async (t) => {
  const server = await startServer(t, '--players 4 --seat 2');
  const client = await Client.join(t, server, 'deals', { seats: 6 });
  await server.runTo('countdown');
  await server.ask('bot', { action: 'leave', seat: 0 });
  assert.equal((await client.next('LEAVE_TABLE')).isLeaveBeforeLockIn, true);
  const { selfPlayerData, tableInfo } = await client.next('JOIN_TABLE');
  assert.deepEqual([selfPlayerData.seatIndex, tableInfo.seats.map((seat) => seat.seatIndex)], [1, [0, 1, 2]]);

  await server.runTo('boot');
  assert.equal((await client.next('ARRANGE_SEATING')).playersCount, 3);
  assert.equal((await client.next('COLLECT_BOOT_VALUE')).winPrice, 30);
  await client.rejoin();
  assert.deepEqual(
    client.all('SIGN_UP').map((answer) => answer.gameTableInfoData[0].playersCount),
    [6, 3],
  );
});

test('a bot that leaves on its turn hands the game to the last player', async (t) => {
  const server = await startServer(t, '--toss bot');
  const client = await Client.join(t, server, 'pool', { seats: 2 });
  await server.runTo('turn');
  await server.ask('bot', { action: 'leave' });
  assert.equal((await server.runTo('scoreboard')).wallet, 5010);
  assert.equal(ownRow(await client.next('SCORE_BORAD')).Status, 'WIN');
});

for (const [botsAgree, phase, wallet] of [
  [true, 'over', 4999],
  [false, 'deal', 4990],
]) {
  test(`a split that the bots ${botsAgree ? 'accept pays by the drops left' : 'decline lets play go on'}`, async (t) => {
    const server = await startServer(t, '--toss human');
    const client = await Client.join(t, server, 'pool', { seats: 2 });
    await server.ask('offerSplit', { botsAgree });
    await server.runTo('turn');
    await client.drop();
    await server.runTo('scoreboard');
    assert.equal((await client.next('SCOREBOARD_TIMER_AND_SPLIT')).splitUsers.length, 2);

    await client.request('MANUAL_SPLIT_AMOUNT');
    assert.equal((await client.rejoin()).isResultSplit, false);
    await client.request('SPLIT_AMOUNT', { isSplitAmount: true });
    assert.equal((await client.rejoin()).isResultSplit, true);
    assert.equal(Math.floor((await server.runTo(phase)).wallet), wallet);
  });
}

test('switching table after a first drop costs the drop and no more', async (t) => {
  const server = await startServer(t, '--toss human');
  const client = await Client.join(t, server, 'points');
  const { tableId } = await server.runTo('turn');
  await client.drop();
  client.askWithAcknowledgement('SWITCH_TABLE', { data: client.identity });
  await client.next('SWITCH_TABLE');
  const { signupResponse } = await client.signUp();
  assert.notEqual(signupResponse.tableId, tableId);
  assert.equal(signupResponse.chips, '4800.00');
});
