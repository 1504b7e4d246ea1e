import { appendFileSync, writeFileSync } from 'node:fs';

/** Every outgoing message passes here, to be recorded, and to be held back when a test asks for that. */
export class Outbox {
  #recordFile;
  #isHeld = () => false;
  #held = [];

  constructor(recordFile) {
    this.#recordFile = recordFile;
    if (recordFile) writeFileSync(recordFile, '');
  }

  get heldCount() {
    return this.#held.length;
  }

  post(event, text, deliver) {
    if (this.#recordFile && event !== 'HEART_BEAT') appendFileSync(this.#recordFile, `${text}\n`);
    if (this.#isHeld(event)) this.#held.push(() => deliver(text));
    else deliver(text);
  }

  /** Holds back one event or, with none named, all but the heartbeat. */
  hold(heldEvent) {
    this.#isHeld = (event) => (heldEvent ? event === heldEvent : event !== 'HEART_BEAT');
  }

  /** Delivers what was held in one burst. What was meant for a link that has closed since is lost. */
  release() {
    this.#isHeld = () => false;
    for (const deliver of this.#held.splice(0)) deliver();
  }
}
