// The pictures of the launcher screen: the logo, a fan of cards for each splash, and the stage they stand on.

const { DEFINITIONS, HEIGHT, SUITS, WIDTH, emblem, mirrored, times, verticalGradient } = require('../cards/_card');
const { JOKER, face } = require('../cards/_faces');

/** A sprite drawn about its centre. */
const centred = (width, height, density, drawing) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" data-density="${density}"
    viewBox="${-width / 2} ${-height / 2} ${width} ${height}">${DEFINITIONS}
    <filter id="blur" x="-20%" y="-30%" width="140%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>
    ${drawing}</svg>`;

const FAN_STEP_DEGREES = 14;
const FAN_RADIUS = 250;

/** Cut off at the foot, where the logo covers it. */
function fan(...faces) {
  const card = (index) => `<g transform="rotate(${(index - (faces.length - 1) / 2) * FAN_STEP_DEGREES})
      translate(${-WIDTH / 2} ${-FAN_RADIUS - HEIGHT / 2})">
    <rect x="-1" y="2" width="${WIDTH}" height="${HEIGHT}" rx="9" fill="$black/0.5" filter="url(#blur)"/>${faces[index]}</g>`;
  return centred(860, 400, 1, `<g transform="scale(2) translate(0 ${FAN_RADIUS - 2})">${times(faces.length, card)}</g>`);
}

function logo() {
  const word = (y, style) => `<text y="${y}" font-family="Inter" font-weight="900" font-size="200" letter-spacing="4"
    text-anchor="middle" stroke-linejoin="round" ${style}>RUMMY</text>`;
  const plate = (inset, style) => `<rect x="${inset - 470}" y="${inset - 115}" width="${940 - 2 * inset}"
    height="${230 - 2 * inset}" rx="${44 - inset}" ${style}/>`;
  return centred(964, 260, 1, `${verticalGradient('letters', '$white', '$goldLight', '$gold', '$gold', '$goldDark')}
    ${verticalGradient('plate', '$feltDark', '$room')}
    ${plate(0, 'fill="$black/0.6" transform="translate(0 5)" filter="url(#blur)"')}
    ${plate(0, 'fill="url(#gilt)"')}${plate(7, 'fill="url(#plate)"')}
    ${plate(15, 'fill="none" stroke="$gold/0.45" stroke-width="1.5"')}
    ${times(5, (step) => word(70 + step * 2, 'fill="$goldDark" stroke="$goldDark" stroke-width="4"'))}
    ${word(68, 'fill="url(#letters)" stroke="$goldLight" stroke-width="3"')}`);
}

const ribbon = centred(780, 124, 1, `<g stroke="$gold" stroke-width="3" stroke-linejoin="round">
  ${mirrored(`<path d="M270-26H385L358 16L385 58H270Z" fill="$cardRedDark"/><path d="M270 58L315 36H270Z" fill="$cardWine"/>`)}
  <rect x="-315" y="-56" width="630" height="92" rx="6" fill="url(#cardRed)"/></g>
  <rect x="-306" y="-47" width="612" height="74" rx="2" fill="$cardWine/0.3" stroke="$gold/0.5" stroke-width="1.5"/>
  ${mirrored(emblem(SUITS.D.outline, 268, -10, 28, 'fill="$goldLight"'))}`);

// Only a wash of light, so it may take any shape of screen.
const backdrop = centred(480, 270, 1, `<radialGradient id="lamp" cy="0.42" r="0.75"><stop stop-color="$feltLight"/>
    <stop offset="0.35" stop-color="$felt"/><stop offset="0.7" stop-color="$feltDark"/><stop offset="1" stop-color="$room"/>
  </radialGradient><rect x="-240" y="-135" width="480" height="270" fill="url(#lamp)"/>`);

const rays = centred(1700, 1700, 0.24, `<radialGradient id="beam" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="850">
    <stop stop-color="$goldLight/0.26"/><stop offset="1" stop-color="$goldLight/0"/></radialGradient>
  <g fill="url(#beam)" filter="url(#blur)">
    ${times(20, (index) => `<path d="M0 0L-62-850H62Z" transform="rotate(${index * 18})"/>`)}</g>`);

const watermarks = Object.entries(SUITS).map(([letter, { outline }]) => [
  `watermark${letter}`,
  centred(240, 240, 0.75, emblem(outline, 0, 0, 215, 'fill="$white"')),
]);

const run = (suit, ...ranks) => ranks.map((rank) => face(suit, rank));
const set = (rank) => ['D', 'C', 'H', 'S'].map((suit) => face(suit, rank));

module.exports = {
  backdrop,
  rays,
  ribbon,
  logo: logo(),
  genericFan: fan(...set(14), JOKER),
  dealsFan: fan(...run('S', 9, 10, 11, 12, 13)),
  poolFan: fan(JOKER, ...set(12)),
  pointsFan: fan(...run('H', 7, 8, 9, 10, 11)),
  ...Object.fromEntries(watermarks),
};
