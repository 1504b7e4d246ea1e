// One card sliding over felt and landing. The deal plays it ten times a second, so it is over by then.
module.exports = {
  format: 'wav',
  voices: [
    'synth 0.09 pinknoise gain -6 highpass 1100 lowpass 5200 fade q 0.03 0.09 0.055',
    'synth 0.04 sine 240-130 fade l 0.002 0.04 0.038 gain -22 pad 0.05',
  ],
  effects: 'gain -n -13 pad 0 0.01',
};
