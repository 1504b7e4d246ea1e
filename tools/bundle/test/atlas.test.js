'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { buildAtlas } = require('../atlas');
const { Picture } = require('../picture');
const { renderSprite } = require('../sprites');

const pixel = (picture, x, y) => [...picture.bytes.subarray(picture.offset(x, y), picture.offset(x + 1, y))];

function flatSprite(shade, width, height) {
  const picture = new Picture(width, height);
  picture.bytes.fill(shade);
  return { name: `shade${shade}`, picture, density: 1 };
}

test('sprites are packed tightly, each whole and ringed by its own edge', () => {
  const sprites = Array.from({ length: 250 }, (_, i) => flatSprite(i + 1, 30 + ((i * 37) % 190), 30 + ((i * 53) % 170)));
  const { pages, places } = buildAtlas(sprites);
  let area = 0;
  for (const { name, picture } of sprites) {
    const page = pages[places[name].page];
    const [left, top, width, height] = places[name].rect;
    assert.deepEqual([width, height], [picture.width, picture.height]);
    for (let y = top - 1; y <= top + height; y++) {
      for (let x = left - 1; x <= left + width; x++) assert.equal(page.bytes[page.offset(x, y)], picture.bytes[0]);
    }
    area += width * height;
  }
  assert.ok(pages.length > 1);
  assert.ok(area > 0.75 * pages.reduce((sum, page) => sum + page.width * page.height, 0));
});

test('a sprite too large for a page gets a larger one', () => {
  const { pages, places } = buildAtlas([flatSprite(1, 10, 10), flatSprite(2, 1500, 1)]);
  assert.ok(pages[places.shade2.page].width >= 1500);
});

test('an SVG reaches the page at its density, with no dark fringe', async () => {
  const svg = `<svg width="10" height="6" data-density="2" data-border="1 2 3 2">
    <rect width="5" height="6" fill="$gold"/></svg>`;
  const { pages, places } = buildAtlas([await renderSprite({ name: 'half', source: 'half.svg', svg }, { gold: '#f0c24f' })]);
  const { rect, border } = places.half;
  assert.deepEqual([rect.slice(2), border], [[20, 12], [2, 4, 6, 4]]);
  const written = Picture.fromPng(pages[0].toPng());
  assert.deepEqual(pixel(written, rect[0] + 9, rect[1] + 5), [0xf0, 0xc2, 0x4f, 255]);
  assert.deepEqual(pixel(written, rect[0] + 10, rect[1] + 5), [0xf0, 0xc2, 0x4f, 0]);
});
