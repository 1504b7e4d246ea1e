'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { expandScene } = require('../scenes');

const KIT = {
  label: { params: { text: 'OK', size: 24 }, label: { text: '@text', size: '@size', color: '$gold' } },
  button: { size: [200, 88], image: { sprite: 'button', color: '$gold' }, children: [{ use: '#label' }] },
  hidden: { active: false },
  pair: [{ name: 'left' }, { name: 'right' }],
  loop: { children: [{ use: '#loop' }] },
  typo: { color: '$glod' },
};

const expand = (scene) => expandScene('Scene', (file) => ({ Scene: scene, kit: KIT })[file], { gold: '#f0c24f' });

test('keys beside "use" merge into the parts, and leave them unchanged for the next user', () => {
  const overrides = { size: [90, 90], image: { color: null }, children: [{ name: 'icon' }] };
  const [changed, plain] = expand([{ use: ['kit#button', 'kit#hidden'], ...overrides }, { use: 'kit#button' }]);
  const caption = { label: { text: 'OK', size: 24, color: '#f0c24f' } };
  assert.deepEqual(changed, {
    size: [90, 90],
    image: { sprite: 'button' },
    children: [caption, { name: 'icon' }],
    active: false,
  });
  assert.deepEqual(plain, { ...KIT.button, image: { sprite: 'button', color: '#f0c24f' }, children: [caption] });
});

test('parameters keep their type, and a default gives way only to the part\'s own "with"', () => {
  assert.deepEqual(expand({ use: 'kit#label', with: { size: 30 } }).label, { text: 'OK', size: 30, color: '#f0c24f' });
  assert.equal(expand({ use: 'kit#button', with: { text: 'Sort' } }).children[0].label.text, 'OK');
});

test('repeats and list parts are spliced into their list', () => {
  const expanded = expand([
    { repeat: 2, name: 'user@index' },
    { use: 'kit#pair' },
    { repeat: [{ at: [1, 2] }], name: '@{number}st@@', position: '@item.at', color: '$gold/0.5' },
    [3, 4],
  ]);
  const last = { name: '1st@', position: [1, 2], color: '#f0c24f80' };
  assert.deepEqual(expanded, [{ name: 'user0' }, { name: 'user1' }, ...KIT.pair, last, [3, 4]]);
});

test('a mistake is reported with the files that led to it', () => {
  for (const [scene, message] of [
    [{ use: 'kit#typo' }, /Scene\.json: kit\.json#typo: .*\$glod/],
    [{ use: 'kit#absent' }, /kit\.json#absent: there is no part/],
    [{ use: 'kit#loop' }, /kit\.json#loop: the part uses itself/],
    [{ text: '@absent' }, /Scene\.json: there is no parameter "absent"/],
    [{ repeat: 'twice' }, /Scene\.json: "repeat" takes/],
  ]) {
    assert.throws(() => expand(scene), message);
  }
});
