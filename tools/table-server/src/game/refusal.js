/** A request that the rules do not allow just now. Its message is shown to the player. */
export class Refusal extends Error {}
