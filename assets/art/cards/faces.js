// The 52 faces, named "S_2_0" to "C_14_0", and the joker's.

const { SUITS, sprite } = require('./_card');
const { ACE, JOKER, face } = require('./_faces');

const sprites = { '0_0_0': sprite(JOKER) };
for (const suit of Object.keys(SUITS)) {
  for (let rank = 2; rank <= ACE; rank++) sprites[`${suit}_${rank}_0`] = sprite(face(suit, rank));
}

module.exports = sprites;
