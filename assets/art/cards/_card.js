// What every card is drawn from: its blank, the suits and a few drawing aids. The origin is the top left corner.

const WIDTH = 120;
const HEIGHT = 175;
const RADIUS = 9;
// Cards show at scales from 1.45 to 1.7; this density lies between and makes a card a whole number of pixels.
const DENSITY = 1.6;

// Each outline is about 100 units high, around the origin.
const SUITS = {
  S: {
    ink: 'cardBlack',
    outline: `M0-51C-9-34-46-14-46 11C-46 25-36 33-25 33C-16 33-8 28-4 21C-5 35-10 44-18 50H18
      C10 44 5 35 4 21C8 28 16 33 25 33C36 33 46 25 46 11C46-14 9-34 0-51Z`,
  },
  H: {
    ink: 'cardRed',
    outline: `M0 49C-9 32-48 9-48-19C-48-36-37-46-24-46C-12-46-3-38 0-27
      C3-38 12-46 24-46C37-46 48-36 48-19C48 9 9 32 0 49Z`,
  },
  D: { ink: 'cardRed', outline: 'M0-53Q18-23 42 0Q18 23 0 53Q-18 23-42 0Q-18-23 0-53Z' },
  C: {
    ink: 'cardBlack',
    outline: `M-7-3L-13-10A22 22 0 1 1 13-10L7-3L15-6A22 22 0 1 1 8 22L3.5 15C4 32 9 43 18 50H-18
      C-9 43-4 32-3.5 15L-8 22A22 22 0 1 1-15-6Z`,
  },
};

const STAR = 'M0-52L14-18L51-15L23 9L32 45L0 26L-32 45L-23 9L-51-15L-14-18Z';

const times = (count, draw) => Array.from({ length: count }, (_, index) => draw(index)).join('');

/** A drawing and its reflection in the line x = 0. */
const mirrored = (half) => `${half}<g transform="scale(-1 1)">${half}</g>`;

/** One of the outlines above, centred on (x, y) and `size` units high. */
const emblem = (outline, x, y, size, style) =>
  `<path d="${outline}" transform="translate(${x} ${y}) scale(${size / 100})" ${style}/>`;

/** The card's own shape, drawn in by `inset` all round. */
const cardShape = (inset, style) =>
  `<rect x="${inset}" y="${inset}" width="${WIDTH - 2 * inset}" height="${HEIGHT - 2 * inset}"
    rx="${Math.max(RADIUS - inset, 2)}" ${style}/>`;

const verticalGradient = (id, ...colours) =>
  `<linearGradient id="${id}" x2="0" y2="1">${times(
    colours.length,
    (index) => `<stop offset="${index / (colours.length - 1)}" stop-color="${colours[index]}"/>`,
  )}</linearGradient>`;

const DEFINITIONS = `<defs>
  ${verticalGradient('paper', '$cardPaper', '$cardPaper', '$cardCream')}
  ${verticalGradient('gilt', '$goldLight', '$gold', '$goldDark')}
  ${verticalGradient('cardRed', '$cardRedLight', '$cardRed', '$cardRedDark')}
  ${verticalGradient('cardBlack', '$cardBlackLight', '$cardBlack', '$cardBlack')}
  <clipPath id="printed">${cardShape(1, '')}</clipPath>
</defs>`;

const BLANK = cardShape(0.5, 'fill="url(#paper)" stroke="$cardEdge"');

const sprite = (drawing, width = WIDTH, height = HEIGHT) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" data-density="${DENSITY}">
    ${DEFINITIONS}${drawing}</svg>`;

module.exports = {
  BLANK, DEFINITIONS, HEIGHT, STAR, SUITS, WIDTH,
  cardShape, emblem, mirrored, sprite, times, verticalGradient,
};
