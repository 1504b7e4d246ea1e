// What the tutorial points and highlights with.
'use strict';

const { SUITS, emblem } = require('../cards/_card');
const { GOLD, blur, downward, frame, outline, sprite } = require('../_svg');

// A gloved hand that points down. The fingertip is at (44, 136).
const GLOVE = `M40 28C30 40 18 52 9 70C5 79 15 86 22 79L33 67V125A11 11 0 0 0 55 125V92A9.5 9.5 0 0 0 73 88
  A9 9 0 0 0 90 82A8.5 8.5 0 0 0 106 76C107 56 102 42 94 28Z`;
const pointingHand = sprite(
  116,
  146,
  GOLD +
    blur('soft', 2.5) +
    downward('glove', '#dfe5ea', [0.4, '$white'], '$white') +
    `<path d="${GLOVE}" transform="translate(2 4)" fill="$black/0.55" filter="url(#soft)"/>` +
    `<path d="${GLOVE}" fill="url(#glove)" stroke="$panel" stroke-width="3" stroke-linejoin="round"/>` +
    `<path d="M55 92V76M73 88V74M90 82V70" ${outline('$panel', 2.5)}/>` +
    '<rect x="34" y="8" width="66" height="22" rx="7" fill="url(#gold)" stroke="$panel" stroke-width="3"/>',
  { density: 2 },
);

const tapRing = sprite(96, 96, '<circle cx="48" cy="48" r="43" fill="$gold/0.3" stroke="$gold" stroke-width="7"/>');

// The group's cards lie 52 units inside the glow's edge.
const glowShape = frame(0, 0, 200, 200, 66);
const groupGlow = sprite(
  200,
  200,
  blur('soft', 11) + glowShape(32, 'fill="$goLight" filter="url(#soft)"') + glowShape(44, 'fill="$goLight"'),
  { density: 1, border: 90 },
);

const suitHeart = sprite(36, 36, emblem(SUITS.H.outline, 18, 18, 34, 'fill="$alarm"'), { density: 2 });

module.exports = { pointingHand, tapRing, groupGlow, suitHeart };
