// The few SVG idioms that the interface's sprites have in common.
'use strict';

/** A whole sprite. `border` is its nine-slice border in units. */
function sprite(width, height, body, { density = 1.5, border } = {}) {
  const slices = border === undefined ? '' : ` data-border="${[border].flat().join(' ')}"`;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}"` +
    ` data-density="${density}"${slices}>${body}</svg>`
  );
}

/** Each stop is a colour, spread evenly, or an [offset, colour] pair. */
function stops(list) {
  return list
    .map((stop, index) => (Array.isArray(stop) ? stop : [index / (list.length - 1), stop]))
    .map(([offset, color]) => `<stop offset="${offset}" stop-color="${color}"/>`)
    .join('');
}

const downward = (id, ...list) => `<linearGradient id="${id}" x2="0" y2="1">${stops(list)}</linearGradient>`;
const sideways = (id, ...list) => `<linearGradient id="${id}">${stops(list)}</linearGradient>`;
const outward = (id, ...list) => `<radialGradient id="${id}">${stops(list)}</radialGradient>`;

const blur = (id, radius) =>
  `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">` +
  `<feGaussianBlur stdDeviation="${radius}"/></filter>`;

/** Draws rounded rectangles that are concentric with the given one, `inset` units inside it. */
function frame(x, y, width, height, radius) {
  return (inset, attributes) =>
    `<rect x="${x + inset}" y="${y + inset}" width="${width - 2 * inset}" height="${height - 2 * inset}"` +
    ` rx="${Math.max(radius - inset, 0)}" ${attributes}/>`;
}

const outline = (color, width) =>
  `fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"`;

const word = (text, x, baseline, size, attributes) =>
  `<text x="${x}" y="${baseline}" font-family="Inter" font-weight="800" font-size="${size}" text-anchor="middle"` +
  ` ${attributes}>${text}</text>`;

/** Polished gold, as the paint "url(#gold)". */
const GOLD = downward('gold', '$goldLight', '$gold', '$goldDark');

module.exports = { GOLD, blur, downward, frame, outline, outward, sideways, sprite, word };
