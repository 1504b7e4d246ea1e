/** Seconds that the table waits so that the client's animations can end. */
export const PAUSES = {
  lockIn: 3,
  boot: 2.6,
  deal: 3.5,
  move: 0.7,
  reshuffle: 2,
  verdict: 1.5,
  splitResult: 3,
};
