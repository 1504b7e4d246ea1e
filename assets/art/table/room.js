// The room and the table that stands in it.
'use strict';

const { SUITS, emblem, times } = require('../cards/_card');
const { blur, downward, frame, outline, outward, sideways, sprite, word } = require('../_svg');

const room = sprite(
  192,
  108,
  outward('lamp', '#2b4250', [0.55, '$roomLight'], '$room') +
    '<rect width="192" height="108" fill="$room"/><ellipse cx="96" cy="54" rx="140" ry="84" fill="url(#lamp)"/>',
  { density: 1 },
);

// The table is four corners and a thin cross between them, which stretches. From the outside in: a padded
// leather rail, a wooden track between two gold inlays, and the felt in the rail's shadow.
const RADIUS = 360;
const SIDE = 2 * RADIUS + 24;
const RAIL = 36;
const TRACK = 16;
const edge = frame(0, 0, SIDE, SIDE, RADIUS);
const table = sprite(
  SIDE,
  SIDE,
  blur('sheen', 4) +
    blur('shadow', 13) +
    `<clipPath id="felt">${edge(RAIL + TRACK, '')}</clipPath>` +
    edge(0, 'fill="#0c0807"') +
    edge(3, 'fill="$leather"') +
    edge(17, `${outline('$leatherLight', 11)} filter="url(#sheen)" transform="translate(0 -3)"`) +
    edge(14, `${outline('$white/0.1', 2)} transform="translate(0 -4)"`) +
    edge(RAIL - 2, outline('$black/0.55', 5)) +
    edge(RAIL, 'fill="$wood"') +
    edge(RAIL + TRACK / 2, `${outline('$woodLight', 7)} filter="url(#sheen)"`) +
    edge(RAIL + 1, outline('$goldDark', 2)) +
    edge(RAIL + TRACK, 'fill="$felt"') +
    `<g clip-path="url(#felt)">` +
    edge(RAIL + TRACK - 8, `${outline('$black/0.6', 44)} filter="url(#shadow)" transform="translate(0 7)"`) +
    '</g>' +
    edge(RAIL + TRACK, outline('$gold', 3)),
  { density: 1.25, border: RADIUS + 8 },
);

const tableShadow = sprite(
  1040,
  1040,
  blur('soft', 34) + frame(120, 120, 800, 800, RADIUS)(0, 'fill="$black/0.9" filter="url(#soft)"'),
  { density: 0.125, border: 504 },
);

const feltLight = sprite(
  256,
  144,
  '<radialGradient id="lamp" cy="0.5" fy="0.3"><stop stop-color="$feltLight"/>' +
    '<stop offset="0.45" stop-color="$feltLight/0.7"/><stop offset="0.8" stop-color="$feltLight/0.17"/>' +
    '<stop offset="1" stop-color="$feltLight/0"/></radialGradient><rect width="256" height="144" fill="url(#lamp)"/>',
  { density: 1 },
);

// The suits, woven into the felt and fading out towards the rim.
const WEAVE = { columns: 21, rows: 11, step: 64 };
const weaveWidth = WEAVE.columns * WEAVE.step;
const weaveHeight = WEAVE.rows * WEAVE.step;
const suitAt = (column, row) =>
  emblem(
    Object.values(SUITS)[(column + 2 * row) % 4].outline,
    (column + (row % 2) / 2 + 0.25) * WEAVE.step,
    (row + 0.5) * WEAVE.step,
    26,
    '',
  );
const feltWeave = sprite(
  weaveWidth,
  weaveHeight,
  outward('fade', '$white', [0.5, '$white/0.8'], '$white/0') +
    `<mask id="middle"><rect width="${weaveWidth}" height="${weaveHeight}" fill="url(#fade)"/></mask>` +
    `<g fill="$feltDark" opacity="0.2" mask="url(#middle)">` +
    times(WEAVE.rows, (row) => times(WEAVE.columns, (column) => suitAt(column, row))) +
    '</g>',
  { density: 0.75 },
);

// Printed where the hand lies, so it shows between games.
const feltCrest = sprite(
  600,
  150,
  '<g fill="$feltDark" opacity="0.26">' +
    Object.values(SUITS)
      .map((suit, index) => emblem(suit.outline, 225 + 50 * index, 22, 34, ''))
      .join('') +
    '<path d="M40 22l150-2v4zM560 22l-150-2v4zM40 142l260-2 260 2-260 2z"/>' +
    word('RUMMY', 312, 120, 80, 'letter-spacing="24"') +
    '</g>',
  { density: 1 },
);

// The header, and upside down the footer.
const edgeBar = sprite(
  200,
  108,
  downward('bar', '$panel', '$panelDark') +
    downward('drop', '$black/0.5', '$black/0') +
    sideways('line', '$goldDark/0.25', '$gold', '$goldDark/0.25') +
    '<rect width="200" height="90" fill="url(#bar)"/><rect y="90" width="200" height="18" fill="url(#drop)"/>' +
    '<rect y="90" width="200" height="2" fill="url(#line)"/>',
  { density: 1, border: [0, 0, 0, 20] },
);

const slotShape = frame(0, 0, 160, 226, 18);
const cardSlot = sprite(160, 226, slotShape(0, 'fill="$feltDark/0.55"') + slotShape(1, outline('$goldLight/0.45', 2)), {
  border: 20,
});

module.exports = { room, table, tableShadow, feltLight, feltWeave, feltCrest, edgeBar, cardSlot };
