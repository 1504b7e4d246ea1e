// Packs rendered sprites onto pages, in such a way that smooth scaling shows no seams or fringes.
'use strict';

const { Picture } = require('./picture');

// While a page is being uploaded it is in memory three times over, so pages are small.
const PAGE_SIDE = 1024;
// Each sprite's edge is repeated this far around it, so that filtering never reaches a neighbour.
const MARGIN = 2;

const contains = (a, b) => a.left <= b.left && a.top <= b.top && a.right >= b.right && a.bottom >= b.bottom;
const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

/** The largest free rectangles that remain once `used` is taken. */
function carve(free, used) {
  const untouched = free.filter((space) => !overlaps(space, used));
  const pieces = free
    .filter((space) => overlaps(space, used))
    .flatMap((space) => [
      { ...space, right: used.left },
      { ...space, left: used.right },
      { ...space, bottom: used.top },
      { ...space, top: used.bottom },
    ])
    .filter((piece) => piece.left < piece.right && piece.top < piece.bottom);
  return untouched.concat(
    pieces.filter((piece) => ![...untouched, ...pieces].some((other) => other !== piece && contains(other, piece))),
  );
}

/** Takes the topmost space of the page that holds the size, if there is one. */
function claim(page, width, height) {
  const [space] = page.free
    .filter(({ left, top, right, bottom }) => right - left >= width && bottom - top >= height)
    .sort((a, b) => a.top - b.top || a.left - b.left);
  if (!space) return null;
  const cell = { left: space.left, top: space.top, right: space.left + width, bottom: space.top + height };
  page.free = carve(page.free, cell);
  return cell;
}

/** Puts each sprite on the first page that has room. One that no page could hold gets a larger one. */
function pack(sprites) {
  const pages = [];
  for (const sprite of [...sprites].sort((a, b) => b.picture.height - a.picture.height)) {
    const width = sprite.picture.width + 2 * MARGIN;
    const height = sprite.picture.height + 2 * MARGIN;
    const whole = { left: 0, top: 0, right: Math.max(PAGE_SIDE, width), bottom: Math.max(PAGE_SIDE, height) };
    for (let index = 0, cell = null; !cell; index++) {
      pages[index] ??= { free: [whole], placed: [] };
      cell = claim(pages[index], width, height);
      if (cell) pages[index].placed.push({ ...sprite, cell });
    }
  }
  return pages.map((page) => page.placed);
}

/** Filtering mixes in the colour of clear pixels too, so each takes that of its most solid neighbour. */
function colourClearPixels(picture) {
  const { bytes, width, height } = picture;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const clear = picture.offset(x, y);
      if (bytes[clear + 3] > 0) continue;
      let donor = clear;
      for (let nearY = Math.max(y - 1, 0); nearY <= Math.min(y + 1, height - 1); nearY++) {
        for (let nearX = Math.max(x - 1, 0); nearX <= Math.min(x + 1, width - 1); nearX++) {
          const near = picture.offset(nearX, nearY);
          if (bytes[near + 3] > bytes[donor + 3]) donor = near;
        }
      }
      if (donor !== clear) bytes.copyWithin(clear, donor, donor + 3);
    }
  }
}

function drawWithMargin(page, picture, cell) {
  const source = new Uint32Array(picture.bytes.buffer);
  const target = new Uint32Array(page.bytes.buffer);
  const nearest = (position, size) => Math.min(Math.max(position - MARGIN, 0), size - 1);
  for (let y = cell.top; y < cell.bottom; y++) {
    const row = nearest(y - cell.top, picture.height) * picture.width;
    for (let x = cell.left; x < cell.right; x++) {
      target[y * page.width + x] = source[row + nearest(x - cell.left, picture.width)];
    }
  }
}

/** Gives the pages and, by name, each sprite's entry for atlas.json. */
function buildAtlas(sprites) {
  const places = {};
  const pages = pack(sprites).map((placed, index) => {
    const farthest = (edge) => Math.max(...placed.map(({ cell }) => cell[edge]));
    const page = new Picture(farthest('right'), farthest('bottom'));
    for (const { name, picture, density, border, cell } of placed) {
      colourClearPixels(picture);
      drawWithMargin(page, picture, cell);
      const rect = [cell.left + MARGIN, cell.top + MARGIN, picture.width, picture.height];
      places[name] = { page: index, rect, density, border };
    }
    return page;
  });
  return { pages, places };
}

module.exports = { buildAtlas };
