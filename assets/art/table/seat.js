// What a seat is made of, and the chips that it pays.
'use strict';

const { times } = require('../cards/_card');
const { GOLD, downward, frame, outline, outward, sprite, word } = require('../_svg');

const avatarDefault = sprite(
  100,
  100,
  downward('back', '#4d7f99', '#1f3d50') +
    downward('figure', '$text', '#a9c0cb') +
    '<rect width="100" height="100" fill="url(#back)"/>' +
    '<path d="M50 20c11 0 18 8 18 19s-8 21-18 21-18-10-18-21 7-19 18-19zM13 100c0-20 9-30 25-35q12 9 24 0c16 5 25 15 25 35z"' +
    ' fill="url(#figure)"/>',
);

// Lies over the picture's edge. The turn ring runs in its dark groove.
const avatarFrame = sprite(
  120,
  120,
  GOLD +
    `<circle cx="60" cy="60" r="53" ${outline('$panelDark', 12)}/>` +
    `<circle cx="60" cy="60" r="47" ${outline('url(#gold)', 3.5)}/>` +
    `<circle cx="60" cy="60" r="58.5" ${outline('$panelEdge', 1.5)}/>`,
);

// Marks the seat on turn while its ring is still empty.
const turnGlow = sprite(
  180,
  180,
  outward('glow', [0.655, '$gold/0'], [0.665, '$goldLight'], [0.69, '$gold/0.75'], [0.82, '$gold/0.22'], '$gold/0') +
    '<circle cx="90" cy="90" r="90" fill="url(#glow)"/>',
  { density: 1 },
);

const turnRing = sprite(120, 120, `<circle cx="60" cy="60" r="54" ${outline('$white', 9)}/>`);

function plate(top, bottom, edge) {
  const box = frame(0, 0, 56, 40, 16);
  return sprite(56, 40, downward('face', top, bottom) + box(0, 'fill="url(#face)"') + box(0.75, outline(edge, 1.5)), {
    density: 2,
    border: 17,
  });
}

const dealerMark = sprite(
  44,
  44,
  GOLD +
    '<circle cx="22" cy="23" r="21" fill="$black/0.4"/>' +
    '<circle cx="22" cy="21.5" r="19" fill="$cardPaper" stroke="url(#gold)" stroke-width="3.5"/>' +
    word('D', 22.5, 30.5, 25, 'fill="$cardBlack"'),
  { density: 2 },
);

function chip(x, y, color) {
  const side = `M${x - 21} ${y}v6a21 10 0 0 0 42 0v-6z`;
  const oval = (radius, attributes) => `<ellipse cx="${x}" cy="${y}" rx="${radius}" ry="${radius * 0.476}" ${attributes}/>`;
  return (
    `<path d="${side}" fill="${color}"/>` +
    `<path d="M${x - 19} ${y + 7.5}a21 10 0 0 0 38 0" fill="none" stroke="$white" stroke-width="5" stroke-dasharray="5 7.3"/>` +
    `<path d="${side}" fill="$black/0.3"/>` +
    oval(21, `fill="${color}" stroke="$black/0.3" stroke-width="0.7"`) +
    oval(18, 'fill="none" stroke="$white" stroke-width="2.6" stroke-dasharray="5.5 5.4"') +
    oval(11, outline('$goldLight', 1.2))
  );
}
const stack = (x, y, count, color) => times(count, (level) => chip(x, y - 6.5 * level, color));
const chips = sprite(84, 72, stack(23, 44, 5, '$cardBlue') + stack(61, 46, 4, '$goldDark') + stack(40, 55, 3, '$cardRed'), {
  density: 2,
});

// Rays and a crown, around a hole for the avatar.
const winnerCrown = sprite(
  240,
  240,
  GOLD +
    '<radialGradient id="ray" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="120">' +
    '<stop offset="0.45" stop-color="$goldLight"/><stop offset="1" stop-color="$gold/0"/></radialGradient>' +
    outward('glow', [0.46, '$gold/0'], [0.48, '$gold/0.7'], '$gold/0') +
    '<g transform="translate(120 120)"><circle r="104" fill="url(#glow)"/>' +
    times(16, (ray) => `<path d="M-4-56L-11-120H11L4-56z" fill="url(#ray)" transform="rotate(${ray * 22.5})"/>`) +
    `<circle r="54" ${outline('url(#gold)', 10)}/>` +
    '<path d="M-28-46l-8-36 20 14 16-24 16 24 20-14-8 36z" fill="url(#gold)" stroke="$wood" stroke-width="2" stroke-linejoin="round"/>' +
    '<circle cy="-60" r="5" fill="$cardRed"/></g>',
  { density: 1.25 },
);

module.exports = {
  avatarDefault,
  avatarFrame,
  turnGlow,
  turnRing,
  dealerMark,
  chips,
  winnerCrown,
  plateDark: plate('$panelLight', '$panelDark', '$gold/0.7'),
  plateQuiet: plate('$panelDark/0.9', '$panelDark/0.9', '$panelEdge'),
  plateGold: plate('$goldLight', '#e0a52e', '$goldDark'),
  plateValid: plate('$go', '$goDark', '$goLight/0.8'),
  plateInvalid: plate('$danger', '$dangerDark', '$dangerLight/0.8'),
};
