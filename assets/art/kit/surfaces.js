// What texts and buttons stand on: panels, pills and rules.
'use strict';

const { GOLD, blur, downward, frame, outline, outward, sideways, sprite } = require('../_svg');

const panelBox = frame(0, 0, 96, 240, 30);
const panel = sprite(
  96,
  240,
  GOLD +
    downward('face', '$panelLight', [0.5, '$panel'], [0.8, '$panel'], '#101d24') +
    panelBox(0, 'fill="url(#gold)"') +
    panelBox(3, 'fill="url(#face)"') +
    panelBox(4, outline('$black/0.45', 2)),
  { border: [40, 130, 40, 60] },
);

const panelShadow = sprite(
  260,
  260,
  blur('soft', 20) + frame(56, 56, 148, 148, 30)(0, 'fill="$black/0.7" filter="url(#soft)"'),
  { density: 0.25, border: 120 },
);

/** A rounded box that stretches both ways. */
function box(radius, fill, edge) {
  const side = 2 * radius + 8;
  const shape = frame(0, 0, side, side, radius);
  const rim = edge ? shape(1, outline(edge, 2)) : '';
  return sprite(side, side, shape(0, `fill="${fill}"`) + rim, { density: 2, border: radius + 1 });
}

const fadingEnds = (id, color) => sideways(id, `${color}/0`, [0.22, color], [0.78, color], `${color}/0`);

const banner = sprite(
  400,
  40,
  fadingEnds('band', '$panelDark') +
    fadingEnds('line', '$gold') +
    '<rect width="400" height="40" fill="url(#band)" opacity="0.94"/>' +
    '<path d="M0 0h400v2H0zM0 38h400v2H0z" fill="url(#line)"/>',
  { density: 1, border: [0, 8, 0, 8] },
);

module.exports = {
  panel,
  panelShadow,
  banner,
  inset: box(16, '$panelDark/0.75', '$panelEdge/0.55'),
  toast: box(30, '$panelDark/0.95', '$gold/0.85'),
  // These two take their colour from the node.
  rounded: box(14, '$white'),
  disc: sprite(96, 96, '<circle cx="48" cy="48" r="47.5" fill="$white"/>'),
  rule: sprite(200, 2, fadingEnds('line', '$gold') + '<rect width="200" height="2" fill="url(#line)"/>', { density: 1 }),
  halo: sprite(
    128,
    128,
    outward('light', '$white', [0.3, '$white/0.72'], [0.6, '$white/0.26'], [0.82, '$white/0.06'], '$white/0') +
      '<rect width="128" height="128" fill="url(#light)"/>',
    { density: 1 },
  ),
};
