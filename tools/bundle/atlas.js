// Packs rendered sprites onto one page, in such a way that smooth scaling shows no seams or fringes.
'use strict';

const { Picture } = require('./picture');

// The largest texture that every phone takes.
const MAX_SIDE = 4096;
const WIDTH_STEP = 32;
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

/** Puts each size in the topmost space that holds it; null if one finds none. */
function packInto(pageWidth, sizes) {
  let free = [{ left: 0, top: 0, right: pageWidth, bottom: MAX_SIDE }];
  const cells = [];
  for (const { width, height } of sizes) {
    const [space] = free
      .filter(({ left, top, right, bottom }) => right - left >= width && bottom - top >= height)
      .sort((a, b) => a.top - b.top || a.left - b.left);
    if (!space) return null;
    cells.push({ left: space.left, top: space.top, right: space.left + width, bottom: space.top + height });
    free = carve(free, cells.at(-1));
  }
  return { width: pageWidth, height: Math.max(...cells.map((cell) => cell.bottom)), cells };
}

/** Tries every page width and keeps the layout with the fewest pixels. */
function pack(sizes) {
  let best = null;
  for (let width = WIDTH_STEP; width <= MAX_SIDE; width += WIDTH_STEP) {
    const layout = packInto(width, sizes);
    if (layout && (!best || layout.width * layout.height < best.width * best.height)) best = layout;
  }
  if (!best) throw new Error(`the sprites do not fit on a page of ${MAX_SIDE} x ${MAX_SIDE}`);
  return best;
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

/** Gives the page and, by name, each sprite's entry for atlas.json. */
function buildAtlas(sprites) {
  const tallestFirst = [...sprites].sort((a, b) => b.picture.height - a.picture.height);
  const layout = pack(
    tallestFirst.map(({ picture }) => ({ width: picture.width + 2 * MARGIN, height: picture.height + 2 * MARGIN })),
  );
  const page = new Picture(layout.width, layout.height);
  const places = {};
  tallestFirst.forEach(({ name, picture, density, border }, index) => {
    const cell = layout.cells[index];
    colourClearPixels(picture);
    drawWithMargin(page, picture, cell);
    const rect = [cell.left + MARGIN, cell.top + MARGIN, picture.width, picture.height];
    places[name] = { page: 0, rect, density, border };
  });
  return { page, places };
}

module.exports = { buildAtlas };
