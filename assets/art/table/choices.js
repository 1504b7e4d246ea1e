// The lobby picker's choices. Both are dark, since the caption keeps its colour.
'use strict';

const { GOLD, downward, frame, outline, sprite } = require('../_svg');

const box = frame(0, 0, 56, 96, 22);
const choice = (top, bottom, edge, width) =>
  sprite(56, 96, GOLD + downward('face', top, bottom) + box(0, 'fill="url(#face)"') + box(width / 2, outline(edge, width)), {
    border: 24,
  });

module.exports = {
  choiceOn: choice('$go', '$goDark', 'url(#gold)', 5),
  choiceOff: choice('$panelDark', '$panel', '$panelEdge', 2),
};
