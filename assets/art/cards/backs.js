// The back of a card, alone and on top of the deck.

const { BLANK, HEIGHT, SUITS, WIDTH, cardShape, emblem, mirrored, sprite, times } = require('./_card');

const STACKED_CARDS = 4;
const STACK_STEP = 2;

const turned = (count, drawing) => times(count, (index) => `<g transform="rotate(${(index * 360) / count})">${drawing}</g>`);

const FIELD = `<radialGradient id="field" r="0.7"><stop stop-color="$cardRed"/><stop offset="1" stop-color="$cardWine"/></radialGradient>
  <pattern id="lattice" x="${WIDTH / 2}" y="${HEIGHT / 2}" width="12.5" height="17.5" patternUnits="userSpaceOnUse">
    <path d="M6.25 0L12.5 8.75L6.25 17.5L0 8.75Z" fill="$cardWine/0.45" stroke="$gold/0.5" stroke-width="0.6"/>
    <circle cx="6.25" cy="8.75" r="1" fill="$gold/0.8"/>
  </pattern>
  ${cardShape(5, 'fill="url(#field)"')}
  ${cardShape(12, 'fill="url(#lattice)" stroke="$gold" stroke-width="0.6"')}
  ${cardShape(9, 'fill="none" stroke="$gold" stroke-width="1.4"')}`;

// Drawn about the card's centre.
const CORNER = `<path d="M48-75.5V-57A18.5 18.5 0 0 1 29.5-75.5Z" fill="$cardWine" stroke="$gold" stroke-width="0.9"/>
  ${emblem(SUITS.D.outline, 40.5, -68, 8, 'fill="$gold"')}`;
const ROSETTE = `<path d="M0-56Q12-34 38 0Q12 34 0 56Q-12 34-38 0Q-12-34 0-56Z" fill="$cardWine" stroke="$gold" stroke-width="1.2"/>
  ${turned(2, emblem(SUITS.D.outline, 0, -41, 10, 'fill="$gold"'))}
  ${turned(20, '<circle cy="-28" r="4.4" fill="$gold" stroke="$goldDark" stroke-width="0.6"/>')}
  <circle r="28" fill="$cardWine" stroke="$goldDark"/><circle r="24.5" fill="none" stroke="$gold" stroke-width="0.7"/>
  ${turned(4, emblem(SUITS.S.outline, 0, -12.5, 18, 'fill="url(#gilt)"'))}
  <g transform="rotate(45)">${turned(4, '<circle cy="-18.5" r="1.5" fill="$gold"/>')}</g><circle r="2.6" fill="$goldLight"/>`;

const BACK = `${BLANK}${FIELD}<g transform="translate(${WIDTH / 2} ${HEIGHT / 2})">${turned(2, mirrored(CORNER))}
    ${ROSETTE}</g>`;

// The stack keeps a card's size, so that it fits wherever a card does: the top card gives up the room for the edges.
const depth = STACKED_CARDS * STACK_STEP;
const inStack = (level, drawing) =>
  `<g transform="translate(0 ${level * STACK_STEP}) scale(1 ${(HEIGHT - depth) / HEIGHT})">${drawing}</g>`;

module.exports = {
  cardBack: sprite(BACK),
  deckStack: sprite(times(STACKED_CARDS, (index) => inStack(STACKED_CARDS - index, BLANK)) + inStack(0, BACK)),
};
