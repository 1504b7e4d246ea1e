// A deck being spread: a run of small ticks that quickens, over the brush of the cards on the felt.
const TICKS = 13;

function tick(index) {
  const start = 0.02 + index * 0.042 - index * index * 0.0008;
  return `synth 0.03 whitenoise gain -14 bandpass ${1900 + index * 90} 1q fade l 0.002 0.03 0.028 pad ${start}`;
}

module.exports = {
  format: 'wav',
  voices: [
    'synth 0.52 pinknoise gain -24 highpass 900 lowpass 4200 fade h 0.15 0.52 0.25',
    ...Array.from({ length: TICKS }, (_, index) => tick(index)),
  ],
  effects: 'lowpass 7000 gain -n -13',
};
