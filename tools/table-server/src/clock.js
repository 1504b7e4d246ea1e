/** Game time, in seconds. It runs `speed` times as fast as real time, and can stand still. */
export class Clock {
  #speed;
  #timers = new Set();
  #banked = 0;
  #instant = null;
  #runningSince = performance.now();

  constructor(speed) {
    this.#speed = speed;
  }

  get isPaused() {
    return this.#runningSince === null;
  }

  /** No time passes while one event is handled, so a fresh timer reads its full length at any speed. */
  now() {
    if (this.isPaused) return this.#banked;
    if (this.#instant === null) {
      this.#instant = this.#banked + ((performance.now() - this.#runningSince) / 1000) * this.#speed;
      queueMicrotask(() => (this.#instant = null));
    }
    return this.#instant;
  }

  after(seconds, action) {
    const timer = { due: this.now() + seconds, action };
    this.#timers.add(timer);
    if (!this.isPaused) this.#arm(timer);
    return timer;
  }

  cancel(timer) {
    clearTimeout(timer.handle);
    this.#timers.delete(timer);
  }

  pause() {
    this.#banked = this.now();
    this.#runningSince = null;
    for (const timer of this.#timers) clearTimeout(timer.handle);
  }

  resume() {
    if (!this.isPaused) return;
    this.#runningSince = performance.now();
    for (const timer of this.#timers) this.#arm(timer);
  }

  #arm(timer) {
    const milliseconds = ((timer.due - this.now()) * 1000) / this.#speed;
    timer.handle = setTimeout(
      () => {
        this.#timers.delete(timer);
        timer.action();
      },
      Math.max(0, milliseconds),
    );
  }
}

/** Game time that passes only when it is told to, so that a test can keep it in step with a client's virtual clock. */
export class ManualClock {
  isPaused = false;
  #now = 0;
  /** The earliest first. */
  #timers = [];

  /** Null if nothing will happen by itself. */
  get secondsToNextTimer() {
    return this.isPaused || this.#timers.length === 0 ? null : this.#timers[0].due - this.#now;
  }

  now() {
    return this.#now;
  }

  after(seconds, action) {
    const timer = { due: this.#now + seconds, action };
    this.#timers.push(timer);
    this.#timers.sort((a, b) => a.due - b.due);
    return timer;
  }

  cancel(timer) {
    this.#timers = this.#timers.filter((other) => other !== timer);
  }

  pause() {
    this.isPaused = true;
  }

  resume() {
    this.isPaused = false;
  }

  /** Returns how many timers ran. */
  advance(seconds) {
    const end = this.#now + seconds;
    let count = 0;
    for (; !this.isPaused && this.#timers[0]?.due <= end; count++) {
      const { due, action } = this.#timers.shift();
      this.#now = due;
      action();
    }
    if (!this.isPaused) this.#now = end;
    return count;
  }
}
