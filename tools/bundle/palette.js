'use strict';

/** Replaces each "$gold" in a text by "#rrggbb", and each "$gold/0.5" by "#rrggbbaa". */
function applyPalette(text, palette) {
  return text.replace(/\$([A-Za-z]\w*)(?:\/(\d*\.?\d+))?/g, (reference, name, alpha) => {
    if (!Object.hasOwn(palette, name)) throw new Error(`the palette has no colour $${name}`);
    if (alpha === undefined) return palette[name];
    if (alpha > 1) throw new Error(`the alpha of ${reference} is above 1`);
    const byte = Math.round(alpha * 255);
    return palette[name].slice(0, 7) + byte.toString(16).padStart(2, '0');
  });
}

module.exports = { applyPalette };
