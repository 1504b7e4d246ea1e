// The header's signal bars, from the best link to none.
'use strict';

const { times } = require('../cards/_card');
const { outline, sprite } = require('../_svg');

const BARS = 5;

function signal(lit, color, extra = '') {
  const bar = (index) =>
    `<rect x="${2 + index * 10}" y="${32 - index * 7}" width="7" height="${10 + index * 7}" rx="2"` +
    ` fill="${index < lit ? color : '$panelEdge'}"/>`;
  return sprite(52, 44, times(BARS, bar) + extra);
}

module.exports = {
  networkGood: signal(5, '$goLight'),
  networkFair: signal(4, '$goLight'),
  networkAverage: signal(3, '$gold'),
  networkLow: signal(2, '$warning'),
  networkBad: signal(1, '$alarm'),
  networkOffline: signal(0, '', `<path d="M4 4l14 14M18 4L4 18" ${outline('$alarm', 4)}/>`),
};
