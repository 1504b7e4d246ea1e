// One sitting at a table: the stand-in server, and rummy-drive playing against it.
'use strict';

const { execFileSync, spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');

const SERVER = path.join(__dirname, '../table-server');
const PATIENCE_MS = 120_000;

/** A program that answers each line with a line of JSON. */
class Program {
  constructor(command, options) {
    this.child = spawn(command, options, { stdio: ['pipe', 'pipe', 'inherit'] });
    this.ended = once(this.child, 'close');
    this.lines = readline.createInterface({ input: this.child.stdout })[Symbol.asyncIterator]();
  }

  async read() {
    const { value, done } = await this.lines.next();
    if (done) throw new Error(`${this.child.spawnfile} has ended`);
    return JSON.parse(value);
  }

  async ask(line) {
    this.child.stdin.write(`${line}\n`);
    const answer = await this.read();
    if (!answer.ok) throw new Error(`${line}: ${answer.error ?? JSON.stringify(answer)}`);
    return answer;
  }

  async close() {
    this.child.stdin.end();
    await this.ended;
  }
}

class Sitting {
  /** Runs `play` with a new sitting, and ends both programs afterwards. */
  static async run({ build, variant, seats, size = '1920x1080', firstTime = false, serverOptions = [] }, play) {
    const sitting = new Sitting();
    const dataFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'screenshots-'));
    try {
      sitting.server = new Program(process.execPath, [path.join(SERVER, 'server.js'), ...serverOptions]);
      const { port } = await sitting.server.read();
      const launch = [path.join(SERVER, 'launch.js'), variant, seats, firstTime, port, path.join(build, 'games.bundle')];
      sitting.game = new Program(path.join(build, 'rummy-drive'), ['--config', '-', '--size', size, '--data-dir', dataFolder]);
      sitting.game.child.stdin.write(execFileSync(process.execPath, launch));
      await play(sitting);
    } finally {
      await sitting.game?.close();
      await sitting.server?.close();
      fs.rmSync(dataFolder, { recursive: true });
    }
  }

  /** A command of rummy-drive. */
  drive(line) {
    return this.game.ask(line);
  }

  /** A command of the server. */
  order(cmd, members = {}) {
    return this.server.ask(JSON.stringify({ cmd, ...members }));
  }

  async until(what, holds) {
    const deadline = Date.now() + PATIENCE_MS;
    while (!(await holds())) {
      if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
      await this.drive('wait 0.1');
    }
  }

  /** `name` is a node's name, or `parent/child`. */
  untilShown(name) {
    const isNamed = (node) => `/${node.path}/`.includes(`/${name}/`);
    return this.until(name, async () => (await this.drive('dump')).nodes.some(isNamed));
  }

  untilOwnTurn() {
    return this.until('the own turn', async () => {
      const state = await this.order('state');
      return state.phase === 'turn' && state.isOwnTurn;
    });
  }

  /** Taps the node as soon as the pointer can reach it. */
  tap(node) {
    const reaches = () => this.drive(`tap ${node}`).then(Boolean, () => false);
    return this.until(`a tap on ${node}`, reaches);
  }

  /** Lets the animations come to rest, then takes the picture. */
  async shoot(file, settleSeconds = 1) {
    await this.drive(`wait ${settleSeconds}`);
    await this.drive(`shot ${file}`);
  }
}

module.exports = { Sitting };
