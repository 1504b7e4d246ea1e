/** What a test has arranged for later. Each plan is carried out once. */
export class Plans {
  #plans = new Map();

  set(name, plan) {
    this.#plans.set(name, plan);
  }

  take(name) {
    const plan = this.#plans.get(name);
    this.#plans.delete(name);
    return plan;
  }
}
