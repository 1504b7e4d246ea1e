// A stand-in for the game server. README.md describes its options and the commands it reads.
import { createInterface } from 'node:readline';
import { readOptions } from './src/options.js';
import { start } from './src/start.js';

const say = (answer) => console.log(JSON.stringify(answer));

function reportBreach(breach) {
  console.error(`table-server: PROTOCOL BREACH: ${breach}`);
  say({ breach });
}

try {
  const options = readOptions(process.argv.slice(2));
  const { port, control } = await start(options, reportBreach);
  say({ port, seed: options.seed });
  createInterface({ input: process.stdin })
    .on('line', (line) => line.trim() && say(control.run(line)))
    // Whoever started the server holds the other end, so the server cannot outlive them.
    .on('close', () => process.exit(0));
} catch (error) {
  console.error(`table-server: ${error.message}`);
  process.exit(2);
}
