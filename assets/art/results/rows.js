// A scoreboard row's backgrounds, and the bars under its groups of cards.
'use strict';

const { downward, frame, outline, sprite } = require('../_svg');

function row(top, bottom, edge) {
  const box = frame(0, 0, 48, 96, 18);
  return sprite(48, 96, downward('face', top, bottom) + box(0, 'fill="url(#face)"') + box(1, outline(edge, 2)), {
    border: 20,
  });
}

const bar = (color) => sprite(16, 6, `<rect width="16" height="6" rx="3" fill="${color}"/>`, { density: 2, border: [4, 0, 4, 0] });

module.exports = {
  rowWon: row('$felt', '$feltDark', '$gold'),
  rowLoss: row('$panelLight', '#1a2d36', '$panelEdge/0.7'),
  rowDrop: row('$panelDark', '$panelDark', '$panelEdge/0.4'),
  barValid: bar('$goLight'),
  barInvalid: bar('$alarm'),
};
