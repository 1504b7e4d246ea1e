// Finds the SVG sources of a bundle and renders each to pixels.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { applyPalette } = require('./palette');
const { Picture } = require('./picture');
const { blame, listFiles, run } = require('./system');

// Flat fills are drawn with this sprite, so every bundle has it.
const WHITE = '<svg width="4" height="4"><rect width="4" height="4" fill="#fff"/></svg>';

function readSources(file) {
  const { name, ext } = path.parse(file);
  if (ext === '.svg') return { [name]: fs.readFileSync(file, 'utf8') };
  return ext === '.js' && !name.startsWith('_') ? require(file) : {};
}

/** The sprites of those files under `folder` that `accepts` takes, as { name, source, svg }. */
function findSprites(folder, accepts) {
  const sprites = new Map([['white', { name: 'white', source: 'the bundler', svg: WHITE }]]);
  for (const file of listFiles(folder).filter(accepts)) {
    const source = `art/${file}`;
    blame(source, () => {
      for (const [name, svg] of Object.entries(readSources(path.join(folder, file)))) {
        if (sprites.has(name)) throw new Error(`${sprites.get(name).source} already makes "${name}"`);
        sprites.set(name, { name, source, svg });
      }
    });
  }
  return [...sprites.values()];
}

/** The numbers in an attribute of the root element. */
function rootNumbers(svg, attribute) {
  const value = new RegExp(`\\s${attribute}=["']([^"']*)`).exec(/<svg[^>]*>/.exec(svg)?.[0] ?? '')?.[1];
  const numbers = value?.trim().split(/[\s,]+/).map(Number);
  if (numbers?.some(Number.isNaN)) throw new Error(`${attribute} must hold plain numbers`);
  return numbers;
}

function readBorder(svg, density) {
  const border = rootNumbers(svg, 'data-border');
  if (border && border.length !== 1 && border.length !== 4) throw new Error('data-border takes one number or four');
  return border && [0, 1, 2, 3].map((side) => Math.round(border[side % border.length] * density));
}

/** Gives { name, picture, density, border }, the border in pixels. */
function renderSprite({ name, source, svg }, palette) {
  return blame(`${source} (${name})`, async () => {
    const [density] = rootNumbers(svg, 'data-density') ?? [1];
    const [width, height] = ['width', 'height'].map((side) => Math.round(rootNumbers(svg, side)?.[0] * density));
    if (!(width > 0 && height > 0)) throw new Error('the root needs a width and a height');
    const png = await run('rsvg-convert', ['-w', width, '-h', height], { input: applyPalette(svg, palette) });
    return { name, picture: Picture.fromPng(png), density, border: readBorder(svg, density) };
  });
}

module.exports = { findSprites, renderSprite };
