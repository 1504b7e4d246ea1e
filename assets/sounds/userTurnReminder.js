// Two soft chimes, a fourth apart and rising, in the key of the music.
const chime = (hertz, start) => [
  `synth 0.8 sine ${hertz} fade l 0.01 0.8 0.79 gain -10 pad ${start}`,
  `synth 0.4 sine ${hertz * 2} fade l 0.01 0.4 0.39 gain -24 pad ${start}`,
];

module.exports = {
  format: 'wav',
  voices: [...chime(783.99, 0), ...chime(1046.5, 0.13)],
  effects: 'reverb 35 60 50 0 fade h 0 -0 0.2 gain -n -11',
};
