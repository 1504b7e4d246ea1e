// What the steps of the bundler share: files, child processes, and errors that name their file.
'use strict';

const { execFile } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

/** Every file under a folder, relative to it, in a fixed order. */
function listFiles(folder) {
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory()
        ? listFiles(path.join(folder, entry.name)).map((file) => path.join(entry.name, file))
        : [entry.name],
    )
    .sort();
}

/** Runs a step, which may be asynchronous, and puts `source` in front of any error it ends in. */
function blame(source, step) {
  const rethrow = (error) => {
    throw new Error(`${source}: ${error.message}`);
  };
  try {
    const result = step();
    return result instanceof Promise ? result.catch(rethrow) : result;
  } catch (error) {
    return rethrow(error);
  }
}

let freeCores = Math.max(os.cpus().length, 1);
const waiting = [];

/** Runs a program once a core is free, and gives its standard output. */
async function run(program, args, { input, cwd } = {}) {
  if (freeCores > 0) freeCores -= 1;
  else await new Promise((resume) => waiting.push(resume));
  return new Promise((resolve, reject) => {
    const options = { cwd, encoding: 'buffer', maxBuffer: Infinity };
    const child = execFile(program, args, options, (error, output, complaint) => {
      if (waiting.length > 0) waiting.shift()();
      else freeCores += 1;
      if (error) reject(new Error(`${complaint}`.trim() || error.message));
      else resolve(output);
    });
    // A program that stops reading says why through its exit status.
    child.stdin.on('error', () => {}).end(input);
  });
}

module.exports = { blame, listFiles, run };
