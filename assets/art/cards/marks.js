// What is laid over or under a card.

const { cardShape, mirrored, sprite } = require('./_card');

// A jester's cap on a badge. Its place is the card's left edge under the suit: centred 26 units from the left and
// 108 from the top.
const wildMark = sprite(
  `<g transform="translate(20 20)">
    <circle r="19.4" fill="url(#gilt)" stroke="$goldDark" stroke-width="0.8"/><circle r="16.6" fill="$cardViolet"/>
    <path d="M-5 5Q-6-4 0-10Q6-4 5 5Z" fill="$white"/><circle cy="-11.4" r="2.1" fill="$goldLight"/>
    ${mirrored(`<path d="M0 6C1-6 11-9 12.5-1Q8-3 8 6Z" fill="$gold" stroke="$cardViolet" stroke-width="0.7"/>
      <circle cx="12.4" cy="1.2" r="2" fill="$white"/>`)}
    <rect x="-8.8" y="6.8" width="17.6" height="4" rx="1.6" fill="$white"/>
  </g>`,
  40,
  40,
);

module.exports = {
  wildMark,
  selectedMark: sprite(cardShape(2, 'fill="$gold/0.14" stroke="$gold" stroke-width="4"') + cardShape(0.5, 'fill="none" stroke="$goldDark"')),
  cardShade: sprite(cardShape(0, 'fill="$white"')),
};
