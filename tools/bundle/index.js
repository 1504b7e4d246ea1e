// Builds games.bundle and launcher.bundle from assets/, which its README describes.
// Usage: node tools/bundle OUTPUT_FOLDER
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { buildAtlas } = require('./atlas');
const { expandScene } = require('./scenes');
const { synthesiseClips } = require('./sounds');
const { findSprites, renderSprite } = require('./sprites');
const { blame, listFiles, run } = require('./system');

const ASSETS = path.join(__dirname, '../../assets');
const FONT_FOLDER = '/usr/share/fonts/opentype/inter';
const FONTS = { regular: 'Inter-Medium.otf', bold: 'Inter-Bold.otf' };
// Stamped on every entry, so that the same assets give the same archive.
const ENTRY_DATE = new Date(2020, 0, 1);

const isLauncherArt = (file) => file.startsWith(`launcher${path.sep}`);

const BUNDLES = [
  {
    name: 'games.bundle',
    scenes: ['DealRummy', 'PoolRummy', 'PointRummy'],
    takesArt: (file) => !isLauncherArt(file),
    hasSounds: true,
  },
  { name: 'launcher.bundle', scenes: ['Launcher'], takesArt: isLauncherArt, hasSounds: false },
];

function readJson(file) {
  return blame(file, () => JSON.parse(fs.readFileSync(path.join(ASSETS, file), 'utf8')));
}

/** The bundle's entries, as contents by name. */
async function gatherEntries(bundle, palette) {
  const entries = {};
  for (const scene of bundle.scenes) {
    const expanded = expandScene(scene, (file) => readJson(`scenes/${file}.json`), palette);
    entries[`scenes/${scene}.json`] = JSON.stringify(expanded);
  }
  for (const [name, file] of Object.entries(FONTS)) {
    entries[`fonts/${name}.otf`] = fs.readFileSync(path.join(FONT_FOLDER, file));
  }
  const sprites = findSprites(path.join(ASSETS, 'art'), bundle.takesArt);
  const [clips, pictures] = await Promise.all([
    bundle.hasSounds ? synthesiseClips(path.join(ASSETS, 'sounds')) : {},
    Promise.all(sprites.map((sprite) => renderSprite(sprite, palette))),
  ]);
  const { pages, places } = buildAtlas(pictures);
  console.log(`${bundle.name}: ${pictures.length} sprites on ${pages.length} pages`);
  const pageFiles = pages.map((page, index) => `atlas/${index}.png`);
  pages.forEach((page, index) => (entries[pageFiles[index]] = page.toPng()));
  entries['atlas.json'] = JSON.stringify({ pages: pageFiles, sprites: places });
  return { ...entries, ...clips };
}

async function zip(entries) {
  const staging = fs.mkdtempSync(path.join(os.tmpdir(), 'bundle-'));
  try {
    for (const [name, contents] of Object.entries(entries)) {
      const file = path.join(staging, name);
      fs.mkdirSync(path.dirname(file), { recursive: true });
      fs.writeFileSync(file, contents);
      fs.utimesSync(file, ENTRY_DATE, ENTRY_DATE);
    }
    await run('zip', ['-qX', '-n', '.png:.ogg', 'all.zip', ...listFiles(staging)], { cwd: staging });
    return fs.readFileSync(path.join(staging, 'all.zip'));
  } finally {
    fs.rmSync(staging, { recursive: true });
  }
}

async function main(outputFolder) {
  if (!outputFolder) throw new Error('usage: node tools/bundle OUTPUT_FOLDER');
  const palette = readJson('palette.json');
  fs.mkdirSync(outputFolder, { recursive: true });
  for (const bundle of BUNDLES) {
    // Renamed into place, so that a running game never reads half an archive.
    const target = path.join(outputFolder, bundle.name);
    fs.writeFileSync(`${target}.new`, await zip(await gatherEntries(bundle, palette)));
    fs.renameSync(`${target}.new`, target);
  }
}

main(process.argv[2]).catch((error) => {
  console.error(`error: ${error.message}`);
  process.exitCode = 1;
});
