// The icons, drawn with one pen on a grid of 24. They are white, so a node can tint them.
'use strict';

const { downward, outline, sprite } = require('../_svg');

const dot = (x, y) => `M${x} ${y}h.01`;
const ring = (x, y, r) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0`;
const card = (x, y, w, h) =>
  `M${x + 2} ${y}h${w - 4}q2 0 2 2v${h - 4}q0 2-2 2h${4 - w}q-2 0-2-2v${4 - h}q0-2 2-2z`;

const SPEAKER = 'M3 9.5v5h3.5l5 4.5V5l-5 4.5z';
const PHONE = card(7.5, 3.5, 9, 17);
const TICK = 'M5.5 12.5l4.5 4.5 8.5-9.5';
const CROSS = 'M6.5 6.5l11 11m0-11l-11 11';

const STROKES = {
  Menu: 'M4.5 6.5h15M4.5 12h15M4.5 17.5h15',
  Close: CROSS,
  Tick: TICK,
  SoundOn: `${SPEAKER}M15 9q2.3 3 0 6M18 6q5 6 0 12`,
  VibrationOn: `${PHONE}M4.3 8v8M19.7 8v8M1.5 10.5v3M22.5 10.5v3`,
  Rules: 'M12 6.5Q8.5 3.5 3 4.5v14q5.5-1 9 2 3.5-3 9-2v-14q-5.5-1-9 2v14',
  Info: `${ring(12, 12, 9.5)}M12 11v5.5${dot(12, 7.5)}`,
  LastDeal: 'M3.5 12a8.7 8.7 0 1 0 2.7-6.3L3.5 8.5m0-5v5h5M12.2 7.5v5l3.5 2',
  Leave: 'M14 4h4q2 0 2 2v12q0 2-2 2h-4M15 12H3.5m4.5-4.5L3.5 12 8 16.5',
  ScoreCard: `${card(4, 3, 16, 18)}M8 17v-3.5M12 17V7.5M16 17v-6`,
  Sort: 'M7.5 4.5v15m-4-4l4 4 4-4M16.5 19.5v-15m-4 4l4-4 4 4',
  Group: `${card(10, 4, 11, 16)}M6.5 5.5v13M3 7.5v9`,
  Discard: `${card(5, 3, 14, 18)}M12 16.5v-9m-3.3 3.3L12 7.5l3.3 3.3`,
  Finish: 'M5 21V4q3.5-2 7 0t7.5 0v10q-4 2-7.5 0t-7 0',
  Drop: 'M12 3.5v11m-5-4.5l5 5 5-5M4.5 20h15',
  Switch: 'M4 8h15.5m-4-4l4 4-4 4M20 16H4.5m4-4l-4 4 4 4',
  Pile: [4, 13.5].flatMap((x) => [3, 13].map((y) => card(x, y, 6.5, 8))).join(''),
  Wallet: `${card(3, 6.5, 18, 13.5)}M5.5 6.5l10.5-3.3 1 3.3M21 11h-4.5a2.3 2.3 0 0 0 0 4.6H21`,
  Warning: `M12 3.5l9.5 16.5h-19zM12 10v4${dot(12, 17)}`,
  Offline: `M2.5 9q9.5-8 19 0M5.7 12.7q6.3-5.2 12.6 0M9 16.2q3-2.4 6 0${dot(12, 19.7)}M4 3l16 17`,
};

const icon = (path) => sprite(48, 48, `<path transform="scale(2)" d="${path}" ${outline('$white', 2)}/>`, { density: 2 });

/** A sign on a coloured disc. */
const medal = (top, bottom, path, ink) =>
  sprite(
    48,
    48,
    downward('face', top, bottom) +
      '<circle cx="24" cy="24" r="22.5" fill="url(#face)" stroke="$white/0.85" stroke-width="2"/>' +
      `<path transform="translate(6 6) scale(1.5)" d="${path}" ${outline(ink, 3)}/>`,
  );

module.exports = {
  ...Object.fromEntries(Object.entries(STROKES).map(([name, path]) => [`icon${name}`, icon(path)])),
  statusYes: medal('#27a858', '$goDark', TICK, '$white'),
  statusNo: medal('#e2463f', '$dangerDark', CROSS, '$white'),
  statusWaiting: medal('$goldLight', '$goldDark', 'M11.5 5.5v7l5 3', '$textOnGold'),
};
