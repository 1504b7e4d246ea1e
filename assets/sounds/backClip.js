// The table's music: slow broken chords on a soft electric piano over a quiet pad, with a sparse tune in the second
// half. Every note dies away within its bar, so the loop can join in the hush just before a bar line.

const BEAT = 0.85;
const BAR = 4 * BEAT;

// A bar a row: the chord from the bass up, then the tune's notes on beats two and three ("-" rests).
const SCORE = [
  'C3 G3 D4 E4 B4   -  -',
  'A2 G3 C4 E4 B4   -  -',
  'F2 A3 C4 E4 G4   -  -',
  'G2 A3 C4 D4 G4   -  D5',
  'E3 G3 B3 D4 G4   -  -',
  'A2 G3 C4 E4 A4   -  -',
  'D3 A3 C4 F4 A4   -  E5',
  'G2 F3 B3 E4 A4   -  -',
  'F2 A3 C4 E4 A4   C5 E5',
  'E3 G3 B3 D4 G4   D5 -',
  'D3 A3 C4 E4 F4   A4 C5',
  'C3 G3 B3 E4 G4   D5 -',
  'F2 A3 C4 E4 A4   G5 E5',
  'A2 G3 C4 E4 G4   D5 C5',
  'D3 F3 C4 E4 A4   -  D5',
  'G2 F3 C4 D4 A4   -  -',
].map((bar) => bar.split(/ +/));

// For each column of the score: the beat it is struck on, from 0, and its level in decibels.
const STROKES = [[0, -14], [0.5, -21], [1, -22], [1.5, -21], [2.5, -24], [1, -21], [2, -21]];
const LEAD_IN = 0.08;
const PAD_COLUMNS = [1, 2, 3];

const seconds = (length) => length.toFixed(3);

/** The octave above fades sooner than the note, which is what makes it sound struck. */
function piano(note, [beat, level]) {
  const length = seconds(BAR - beat * BEAT);
  const decay = `fade t 0.012 ${length} ${seconds(length - 0.02)}`;
  const octave = note.replace(/\d/, (digit) => Number(digit) + 1);
  return `synth ${length} sine ${octave} gain -8 ${decay} synth ${length} sine mix ${note} ${decay} ${decay}
    gain ${level} pad ${seconds(beat * BEAT)}`;
}

const swell = (note) => `synth ${BAR} triangle ${note} lowpass 700 fade q 1.2 ${BAR} 1.2 gain -35`;

/** One column of the score, bar after bar. */
const voice = (column, play) =>
  SCORE.map((bar) => (bar[column] === '-' ? `synth ${BAR} sine vol 0` : play(bar[column]))).join(' : ');

const LOOP = seconds(SCORE.length * BAR);

module.exports = {
  format: 'ogg',
  rate: 22050,
  channels: 2,
  voices: [
    ...STROKES.map((stroke, column) => voice(column, (note) => piano(note, stroke))),
    ...PAD_COLUMNS.map((column) => voice(column, swell)),
  ],
  // The last bar is played once before the first and then cut off, so that its echo rings on across the seam.
  effects: `repeat 1 trim ${seconds(LOOP - BAR)} channels 2 reverb 75 60 100
    trim ${seconds(BAR - LEAD_IN)} ${LOOP} gain -n -15`,
};
