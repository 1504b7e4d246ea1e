import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Client, VARIANTS, groupsIn, signUpBody } from './client.js';
import { startServer } from './server_process.js';

/** Cuts the link, and checks the snapshot against the table's true state. `states` is [Deals and Pool, Points]. */
async function rejoinAs(client, states) {
  const snapshot = await client.rejoin();
  const truth = await client.server.ask('state');
  assert.equal(snapshot.tableState, states[Number(client.isPoints)]);
  assert.equal(snapshot.tableId, truth.tableId);
  assert.equal(snapshot.seatIndex ?? snapshot.selfPlayerDetails.seatIndex, truth.seat);
  if (truth.round === 0) return snapshot;

  assert.deepEqual(groupsIn(snapshot), truth.isBoardShown ? [] : truth.groups);
  assert.equal(snapshot.opendDeck.at(client.isPoints ? 0 : -1) ?? '', truth.openTop);
  assert.deepEqual([snapshot.trumpCard, snapshot.finishDeck[0] ?? ''], [[truth.wildCard], truth.finishCard]);
  assert.equal(snapshot.currentTurnSeatIndex, truth.turnSeat);
  if (truth.isBoardShown) return snapshot;
  for (const card of truth.players.filter((player) => player.isBot).flatMap((player) => player.groups.flat())) {
    assert.ok(!JSON.stringify(snapshot).includes(card), `the snapshot shows ${card}`);
  }
  return snapshot;
}

const ownStatus = (snapshot) => snapshot.userState ?? snapshot.selfPlayerDetails.userStatus;
const TURN = ['TURN_STARTED', 'ROUND_STARTED'];
const BOARD = ['DISPLAY_SCOREBOARD', 'SCORE_BOARD'];

for (const variant of VARIANTS) {
  test(`${variant}: a cut in each phase of a won round comes back to the same table`, async (t) => {
    const server = await startServer(t, '--toss human --seat 2');
    await server.ask('stack', { hand: 'winning' });
    const client = await Client.join(t, server, variant);
    await rejoinAs(client, ['WAITING_FOR_PLAYERS', 'WAIT_FOR_OTHER_PLAYERS']);
    for (const [phase, ...states] of [
      ['countdown', 'ROUND_TIMER_STARTED', 'ROUND_TIMER_STARTED'],
      ['lockIn', 'LOCK_IN_PERIOD', 'LOCK_IN_PERIOD'],
      ['toss', 'COLLECTING_BOOT_VALUE', 'COLLECTING_BOOT_AMOUNT'],
      ['deal', 'PROVIDED_CARDS', 'CARD_DEALING'],
      ['turn', ...TURN],
    ]) {
      await server.runTo(phase);
      await rejoinAs(client, states);
    }
    await client.request('CARDS_IN_SORTS');
    await client.pick('open');
    const turn = await rejoinAs(client, TURN);
    assert.deepEqual([groupsIn(turn).flat().length, turn.timer ?? turn.time], [14, 30]);

    await client.finish((await server.ask('hint')).card);
    await rejoinAs(client, ['FINISH_TIMER_START', 'DECLAREING']);
    await client.declare();
    const standings = (await rejoinAs(client, BOARD)).scoreBord ?? (await client.next('SCORE_BORAD'));
    assert.equal((standings.scoreBoradTable ?? standings.scoreBoardTable).filter((row) => row.isDeclared).length, 1);
    await server.runTo('scoreboard');
    await rejoinAs(client, BOARD);
  });

  test(`${variant}: a cut while another plays, and while the own hand is to be declared`, async (t) => {
    const server = await startServer(t, '--toss bot --bots-win-after 1');
    const client = await Client.join(t, server, variant);
    await server.runTo('turn');
    await rejoinAs(client, TURN);
    const { seat } = await server.runTo('showdown');
    const snapshot = await rejoinAs(client, ['ROUND_OVER', 'DECLARED']);
    const declaring = snapshot.declareingPlayersSI ?? snapshot.otherPlayerDeclares.map((player) => player.seatIndex);
    assert.ok(declaring.includes(seat));
    assert.ok(snapshot.isDeclareTimerStart || snapshot.declareStatus === 'DECLARED');
  });

  test(`${variant}: a dropped player comes back dropped`, async (t) => {
    const server = await startServer(t, '--toss human');
    const client = await Client.join(t, server, variant);
    await server.runTo('turn');
    await client.drop();
    const snapshot = await rejoinAs(client, ['PROVIDED_CARDS', 'ROUND_STARTED']);
    assert.equal(ownStatus(snapshot), client.isPoints ? 'DROP' : 'DROP_TABLE_ROUND');
  });

  test(`${variant}: a watcher holds no cards and pays nothing`, async (t) => {
    const server = await startServer(t, '--bots-win-after 1');
    await server.ask('watch');
    const client = await Client.join(t, server, variant);
    assert.equal(ownStatus(await rejoinAs(client, TURN)), 'WATCHING');
    assert.equal((await server.runTo('over')).wallet, 5000);
    await client.catchUp();
    assert.deepEqual(client.all('PROVIDED_CARDS'), []);
  });

  test(`${variant}: a sign-up for another lobby asks first, and either answer is honoured`, async (t) => {
    const server = await startServer(t);
    const client = await Client.join(t, server, variant);
    const { tableId } = client;
    client.body = signUpBody(variant, { lobbyId: 'another' });
    for (const isRejoin of [true, false]) {
      assert.equal((await client.signUp('REJOIN_POPUP')).rejoinUserData.lobbyId, 'lobby');
      const answer = { data: { isRejoin, signUpData: JSON.stringify(client.body) } };
      if (client.isPoints) client.askWithAcknowledgement('REJOIN_OR_NEW_GAME', answer);
      else client.socket.emit('REJOIN_OR_NEW_GAME', JSON.stringify(answer));
      assert.equal((await client.next('SIGN_UP')).signupResponse.tableId === tableId, isRejoin);
    }
  });
}
