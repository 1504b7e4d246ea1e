import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { setTimeout as nextPoll } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const SERVER = fileURLToPath(new URL('../server.js', import.meta.url));
const PATIENCE_MS = 60_000;

/** Polls until `find` gives something, and returns that. */
export async function until(find) {
  const deadline = Date.now() + PATIENCE_MS;
  for (;;) {
    const found = await find();
    if (found) return found;
    assert.ok(Date.now() < deadline, `waited in vain for ${find}`);
    await nextPoll(2);
  }
}

/** The real program, fast and seeded, steered over its standard input. It ends with the test. */
export async function startServer(test, options = '') {
  const child = spawn(process.execPath, [SERVER, ...`--seed 1 --speed 100 --avatars off ${options}`.trim().split(' ')]);
  test.after(() => child.stdin.end());
  const breaches = [];
  const waiting = [];
  const nextAnswer = () => new Promise((resolve, reject) => waiting.push({ resolve, reject }));
  let errors = '';
  child.stderr.on('data', (text) => (errors += text));
  child.on('close', () => waiting.forEach(({ reject }) => reject(new Error(`the server ended: ${errors}`))));
  createInterface({ input: child.stdout }).on('line', (line) => {
    const answer = JSON.parse(line);
    if (answer.breach) breaches.push(answer.breach);
    else waiting.shift().resolve(answer);
  });

  const server = {
    child,
    breaches,
    port: (await nextAnswer()).port,
    async ask(cmd, members) {
      child.stdin.write(`${JSON.stringify({ cmd, ...members })}\n`);
      const answer = await nextAnswer();
      assert.ok(answer.ok, answer.error);
      return answer;
    },
    stateWhen: (isReached) =>
      until(async () => {
        const state = await server.ask('state');
        return isReached(state) && state;
      }),
    /** Lets time run until the phase next begins, and stops it there. */
    async runTo(phase, own) {
      await server.ask('pause', { phase, own });
      await server.ask('resume');
      return server.stateWhen((state) => state.isPaused);
    },
  };
  await server.ask('pause');
  return server;
}
