// The faces. In a fan only the left 50 units of a card show: the rank and the suit fill the top of that strip, and
// the part from y = 88 down is left to the wild mark.

const { BLANK, STAR, SUITS, emblem, times } = require('./_card');
const { jack, jester, king, queen } = require('./_figures');

const INDEX_X = 26;
const ACE = 14;
const LETTERS = { 11: 'J', 12: 'Q', 13: 'K', [ACE]: 'A' };
const FIGURES = { 11: jack, 12: queen, 13: king };

// Red suits dress warm and black suits cool, so that a figure never contradicts its index.
const COURT_COLOURS = {
  S: { robe: '$cardBlue', shade: '$cardNavy', trim: '$cardNavy' },
  H: { robe: '$cardRed', shade: '$cardRedDark', trim: '$cardWine' },
  D: { robe: '$cardRed', shade: '$cardRedDark', trim: '$cardNavy' },
  C: { robe: '$cardGreen', shade: '$cardGreenDark', trim: '$cardBlack' },
};
const HAIR = {
  S: { 11: '$hairBrown', 12: '$hairBlack', 13: '$hairSilver' },
  H: { 11: '$hairFair', 12: '$hairBrown', 13: '$hairSilver' },
  D: { 11: '$hairBlack', 12: '$hairFair', 13: '$hairCopper' },
  C: { 11: '$hairCopper', 12: '$hairCopper', 13: '$hairBrown' },
};

const lettering = (text, style) => `<text font-family="Inter" font-weight="700" text-anchor="middle" ${style}>${text}</text>`;

function cornerIndex({ ink, outline }, rank) {
  // The ten is narrowed and closed up to fit the strip.
  const numeral =
    rank === 10
      ? `<g transform="translate(0 43) scale(0.84 1)">${lettering('1', 'x="15.5"')}${lettering('0', 'x="41.5"')}</g>`
      : lettering(LETTERS[rank] ?? rank, `x="${INDEX_X}" y="43"`);
  return `<g font-size="47" fill="$${ink}">${numeral}${emblem(outline, INDEX_X, 67, 35, '')}</g>`;
}

const largePip = ({ ink, outline }) => emblem(outline, 76, 126, 68, `fill="url(#${ink})"`);

/** The suit in a golden sunburst. The heart is top-heavy, so it sits lower. */
function acePip({ ink, outline }) {
  const ray = (index) => `<path d="M0-${index % 2 ? 36 : 39}L1.6-31H-1.6Z" transform="rotate(${index * 11.25})"/>`;
  return `<g transform="translate(74 126)">
    <g fill="$goldDark">${times(32, ray)}</g><circle r="31.5" fill="$goldLight/0.55" stroke="$goldDark"/>
    <circle r="29" fill="none" stroke="$goldDark" stroke-width="0.5"/>
    ${emblem(outline, 0, outline === SUITS.H.outline ? 2 : -1, 44, `fill="url(#${ink})"`)}</g>`;
}

function picture(letter, rank) {
  const suit = SUITS[letter];
  if (rank in FIGURES) return FIGURES[rank]({ ...suit, ...COURT_COLOURS[letter], hair: HAIR[letter][rank] });
  return rank === ACE ? acePip(suit) : largePip(suit);
}

/** Ranks run from 2 to 14, the ace. */
const face = (letter, rank) => BLANK + picture(letter, rank) + cornerIndex(SUITS[letter], rank);

const JOKER = `${BLANK}
  ${jester({ robe: '$cardRed', shade: '$cardRedDark', trim: '$cardViolet', hair: '$hairCopper' })}
  ${emblem(STAR, 20, 19, 24, 'fill="url(#gilt)" stroke="$goldDark" stroke-width="4" stroke-linejoin="round"')}
  ${times(5, (index) => lettering('JOKER'[index], `x="20" y="${53 + index * 20.5}" font-size="24" fill="$cardViolet"`))}`;

module.exports = { ACE, JOKER, face };
