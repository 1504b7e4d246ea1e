// The scoreboard's words: a badge for each result, and the board's two headers.
'use strict';

const { GOLD, downward, frame, outline, sprite, word } = require('../_svg');

const WINNING = { top: '$goldLight', bottom: '#e0a52e', edge: '$white/0.7', ink: '$textOnGold' };
const LOSING = { top: '$danger', bottom: '$dangerDark', edge: '$dangerLight/0.7', ink: '$white' };
const QUIET = { top: '#38596a', bottom: '$panelLight', edge: '$textDim/0.5', ink: '$text' };

// The board shrinks some badges to 0.8, where the letters must still be 24 high.
function badge(text, { top, bottom, edge, ink }) {
  const pill = frame(0, 0, 236, 56, 28);
  return sprite(
    236,
    56,
    downward('face', top, bottom) +
      pill(0, 'fill="url(#face)"') +
      pill(1, outline(edge, 2)) +
      word(text, 118, 39, 30, `fill="${ink}" letter-spacing="1"`),
  );
}

function header(text) {
  const wing = '<path d="M8 36h92" stroke="$gold" stroke-width="2"/><path d="M104 36l10-10 10 10-10 10z" fill="url(#gold)"/>';
  return sprite(
    600,
    72,
    GOLD +
      wing +
      `<g transform="translate(600) scale(-1 1)">${wing}</g>` +
      word(text, 302, 57, 50, 'fill="$black/0.5" letter-spacing="4"') +
      word(text, 302, 54, 50, 'fill="url(#gold)" letter-spacing="4"'),
  );
}

module.exports = {
  badgeWon: badge('WON', WINNING),
  badgeDealWin: badge('DEAL WIN', WINNING),
  badgeLost: badge('LOST', LOSING),
  badgeInvalid: badge('INVALID', LOSING),
  badgeEliminated: badge('ELIMINATED', LOSING),
  badgeDeclaring: badge('DECLARING', QUIET),
  badgeDraw: badge('DRAW', QUIET),
  badgeDrop: badge('DROP', QUIET),
  headerResult: header('RESULT'),
  headerLastDeal: header('LAST DEAL'),
};
