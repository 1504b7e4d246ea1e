// Expands "use", "with", "repeat", "@parameters" and "$colours", so that the game reads plain JSON.
'use strict';

const { applyPalette } = require('./palette');
const { blame } = require('./system');

const PARAMETER = /@@|@\{([\w.]+)\}|@([A-Za-z]\w*(?:\.\w+)*)/g;
const LONE_PARAMETER = /^@([A-Za-z]\w*(?:\.\w+)*)$/;

const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/** Objects merge key by key and "children" append; anything else is replaced, and null removes. */
function merge(base, override) {
  if (!isObject(override)) return override;
  const merged = isObject(base) ? { ...base } : {};
  for (const [key, value] of Object.entries(override)) {
    if (value === null) delete merged[key];
    else if (key === 'children' && merged.children) merged.children = merged.children.concat(value);
    else merged[key] = merge(merged[key], value);
  }
  return merged;
}

function lookUp(root, dottedPath, kind) {
  const value = dottedPath.split('.').reduce((parent, key) => parent?.[key], root);
  if (value === undefined) throw new Error(`there is no ${kind} "${dottedPath}"`);
  return value;
}

function expandText(text, context) {
  const parameter = (name) => lookUp(context.params, name, 'parameter');
  const lone = LONE_PARAMETER.exec(text);
  if (lone) return parameter(lone[1]);
  const filled = text.replace(PARAMETER, (match, braced, bare) => (match === '@@' ? '@' : parameter(braced ?? bare)));
  return applyPalette(filled, context.palette);
}

function expandMembers(object, context) {
  return Object.fromEntries(Object.entries(object).map(([key, value]) => [key, expand(value, context)]));
}

function expandRepeat({ repeat, ...body }, context) {
  const count = expand(repeat, context);
  if (!Array.isArray(count) && !Number.isInteger(count)) throw new Error('"repeat" takes a count or a list');
  const items = Array.isArray(count) ? count : [...Array(count).keys()];
  return items.map((item, index) =>
    expand(body, { ...context, params: { ...context.params, item, index, number: index + 1 } }),
  );
}

function expandPart(reference, given, context) {
  const [named, key] = reference.split('#');
  const file = named || context.file;
  const label = key ? `${file}.json#${key}` : `${file}.json`;
  return blame(label, () => {
    if (context.open.includes(label)) throw new Error('the part uses itself');
    const contents = context.load(file);
    const part = key ? lookUp(contents, key, 'part') : contents;
    const inner = { ...context, file, open: [...context.open, label], params: { ...context.params, ...given } };
    if (!isObject(part)) return expand(part, inner);
    const { params: defaults = {}, ...body } = part;
    for (const [name, value] of Object.entries(defaults)) {
      if (!Object.hasOwn(given, name)) inner.params[name] = expand(value, inner);
    }
    return expand(body, inner);
  });
}

function expandUse({ use, with: given = {}, ...overrides }, context) {
  const params = expand(given, context);
  const layers = [expand(use, context)].flat().map((reference) => expandPart(reference, params, context));
  if (Object.keys(overrides).length > 0) layers.push(expandMembers(overrides, context));
  return layers.reduce(merge);
}

function expand(value, context) {
  if (typeof value === 'string') return expandText(value, context);
  if (Array.isArray(value)) {
    // The copies of a repeat, like a part that is a list, take the entry's place.
    return value.flatMap((entry) => (isObject(entry) ? expand(entry, context) : [expand(entry, context)]));
  }
  if (!isObject(value)) return value;
  if ('repeat' in value) return expandRepeat(value, context).flat();
  return 'use' in value ? expandUse(value, context) : expandMembers(value, context);
}

/** `load` gives the parsed contents of a file, named as "use" names it. */
function expandScene(name, load, palette) {
  return expandPart(name, {}, { load, palette, params: {}, open: [] });
}

module.exports = { expandScene };
