// Synthesises the clips: sox plays each voice of a recipe, then mixes them through its effects.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { blame, listFiles, run } = require('./system');

// -R seeds the noise and the dither, so that a recipe always gives the same clip.
const sox = (cwd, ...phrases) => run('sox', ['-R', ...phrases.join(' ').trim().split(/\s+/)], { cwd });

async function synthesise({ format, rate = 44100, channels = 1, voices, effects = '' }) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'clip-'));
  try {
    await Promise.all(voices.map((voice, index) => sox(folder, `-r ${rate} -n ${index}.sox`, voice)));
    const inputs = voices.map((voice, index) => `-v 1 ${index}.sox`);
    const output = `-c ${channels} ${format === 'wav' ? '-b 16' : ''} clip.${format}`;
    await sox(folder, voices.length > 1 ? '-m' : '', ...inputs, output, effects);
    return fs.readFileSync(path.join(folder, `clip.${format}`));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

/** The clips of the recipes in a folder, as contents by their name in the bundle. */
async function synthesiseClips(folder) {
  const clips = listFiles(folder).map((file) =>
    blame(`sounds/${file}`, async () => {
      const recipe = require(path.join(folder, file));
      return [`sounds/${path.parse(file).name}.${recipe.format}`, await synthesise(recipe)];
    }),
  );
  return Object.fromEntries(await Promise.all(clips));
}

module.exports = { synthesiseClips };
