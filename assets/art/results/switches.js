// The menu's switch. Its knob's side and its sign tell the two states apart as well as its colour does.
'use strict';

const { frame, outline, sprite } = require('../_svg');

function toggle(track, knobX, sign) {
  const pill = frame(0, 0, 92, 48, 24);
  return sprite(
    92,
    48,
    pill(0, `fill="${track}"`) +
      pill(1, outline('$white/0.35', 2)) +
      `<circle cx="${knobX}" cy="24" r="18" fill="$text"/>` +
      `<path d="${sign}" ${outline('$white', 3)}/>`,
  );
}

module.exports = {
  switchOn: toggle('$go', 68, 'M18 25l6 6 11-13'),
  switchOff: toggle('$panelEdge', 24, 'M60 17l14 14m0-14l-14 14'),
};
