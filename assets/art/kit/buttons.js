// The faces of the buttons. Every one sits on a darker lip, which gives it its height.
'use strict';

const { GOLD, blur, downward, frame, outline, sprite } = require('../_svg');

const TONES = {
  Go: { top: '$go', bottom: '#146b35', lip: '#093a1c', edge: '$goLight' },
  Danger: { top: '$danger', bottom: '#9e1f21', lip: '#560e10', edge: '$dangerLight' },
  Gold: { top: '$goldLight', bottom: '#e0a52e', lip: '#7d5410', edge: '$white' },
  Neutral: { top: '#38596a', bottom: '$panelLight', lip: '$panelDark', edge: '#9cc0d0' },
};

function face({ top, bottom, lip, edge }) {
  const body = frame(4, 2, 64, 76, 22);
  return sprite(
    72,
    92,
    downward('face', top, bottom) +
      downward('edge', edge, [0.5, bottom]) +
      blur('soft', 2) +
      frame(4, 10, 64, 78, 22)(0, 'fill="$black/0.5" filter="url(#soft)"') +
      frame(4, 8, 64, 76, 22)(0, `fill="${lip}"`) +
      body(0, 'fill="url(#face)"') +
      body(1, `${outline('url(#edge)', 2)} opacity="0.75"`),
    { border: [30, 28, 30, 34] },
  );
}

const buttonRound = sprite(
  76,
  76,
  GOLD +
    downward('face', '#2f4c5a', '$panel') +
    '<circle cx="38" cy="40" r="35" fill="$black/0.45"/>' +
    '<circle cx="38" cy="38" r="34" fill="url(#face)" stroke="url(#gold)" stroke-width="2.5"/>',
);

module.exports = {
  ...Object.fromEntries(Object.entries(TONES).map(([tone, colors]) => [`button${tone}`, face(colors)])),
  buttonRound,
};
