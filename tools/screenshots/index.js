// Retakes the pictures in docs/screenshots by playing against the stand-in server.
// Usage: node tools/screenshots [BUILD_FOLDER]; the folder, build/ if left out, holds rummy-drive and games.bundle.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { Sitting } = require('./sitting');

const ROOT = path.join(__dirname, '../..');
const FOLDER = path.join(ROOT, 'docs/screenshots');
const SIZE = '1280x720';
const SERVER_OPTIONS = ['--seed', '7', '--toss', 'human', '--bots-drop', 'never'];

// Three sequences, and two diamonds that the first pick joins into a fourth.
const DEAL = {
  hand: [
    ...['S_10_0_1', 'S_11_0_1', 'S_12_0_1', 'S_13_0_1'],
    ...['H_5_0_1', 'H_6_0_1', 'H_7_0_1', 'H_8_0_1'],
    ...['C_12_0_1', 'C_13_0_1', 'C_14_0_1'],
    ...['D_7_0_1', 'D_9_0_1'],
  ],
  wild: 'C_3_0_1',
  open: 'H_13_0_2',
  closed: ['D_8_0_1'],
};
const SPARE_CARD = 'H_5_0_1';

const picture = (name) => path.join(FOLDER, `${name}.png`);

/** Sorts the hand, picks the missing card and selects the spare one. */
async function completeHand(sitting) {
  await sitting.order('stack', DEAL);
  await sitting.untilOwnTurn();
  await sitting.tap('ClosedCard');
  await sitting.untilShown(`MyCards/${DEAL.closed[0]}`);
  await sitting.drive('wait 1');
  await sitting.tap('sortButton');
  await sitting.untilShown('groupType');
  await sitting.drive('wait 1');
  await sitting.tap(`MyCards/${SPARE_CARD}`);
}

async function shootTable(sitting) {
  await completeHand(sitting);
  await sitting.shoot(picture('table'), 4);
}

async function shootScoreboard(sitting) {
  await completeHand(sitting);
  for (const button of ['finishButton', 'finishYesButton', 'declairButton']) await sitting.tap(button);
  await sitting.untilShown('scoreBordExitButton');
  await sitting.shoot(picture('scoreboard'));
}

async function shootTutorial(sitting) {
  await sitting.untilShown('pointingHand');
  await sitting.tap('sortButton');
  await sitting.untilShown('ClosedCard/pointingHand');
  await sitting.shoot(picture('tutorial'), 2);
}

async function main(build = path.join(ROOT, 'build')) {
  const common = { build: path.resolve(build), size: SIZE, serverOptions: SERVER_OPTIONS };
  if (!fs.existsSync(path.join(build, 'rummy-drive'))) throw new Error(`${build} has no rummy-drive; run ./check first`);
  fs.mkdirSync(FOLDER, { recursive: true });
  await Promise.all([
    Sitting.run({ ...common, variant: 'pool', seats: 6 }, shootTable),
    Sitting.run({ ...common, variant: 'points', seats: 4 }, shootScoreboard),
    Sitting.run({ ...common, variant: 'deals', seats: 2, firstTime: true }, shootTutorial),
  ]);
}

main(process.argv[2]).catch((error) => {
  console.error(`error: ${error.message}`);
  process.exitCode = 1;
});
