// Small portraits for the seats, drawn here and served as PNG files.
import { deflateSync } from 'node:zlib';

const COUNT = 12;
const SIZE = 192;
const BACKDROPS = [0x2f7fb8, 0xc8553d, 0x2a9d8f, 0x8e5ea2, 0xd9972b, 0x4f6d9a, 0xb8486e];
const SKINS = [0xe0ac82, 0xc68863, 0xa86b47];
const SHIRTS = [0xf4ede0, 0x23304a, 0xf2c14e, 0x7a1f3d, 0x1d5c4d];
const HAIR = 0x241a17;

/** Ellipses from back to front, as [x, y, half width, half height, colour] on a square of side 1. */
function portrait(number) {
  const skin = SKINS[number % SKINS.length];
  const longHair = number % 2 === 1 ? [[0.5, 0.52, 0.27, 0.33, HAIR]] : [];
  return [
    ...longHair,
    [0.5, 1.04, 0.38, 0.3, SHIRTS[number % SHIRTS.length]],
    [0.5, 0.7, 0.085, 0.12, skin],
    [0.5, 0.38, 0.215, 0.215, HAIR],
    [0.5, 0.475, 0.18, 0.21, skin],
    [0.45, 0.28, 0.16, 0.075, HAIR],
    [0.5, 0.575, 0.06, 0.035, 0x7a3028],
    [0.5, 0.555, 0.075, 0.03, skin],
    [0.43, 0.46, 0.018, 0.022, HAIR],
    [0.57, 0.46, 0.018, 0.022, HAIR],
  ];
}

/** The rows of the picture, each behind the byte that says it is not filtered. */
function paint(number) {
  const stride = 1 + SIZE * 3;
  const rows = Buffer.alloc(SIZE * stride);
  for (const [centreX, centreY, width, height, colour] of [
    [0.5, 0.5, 1, 1, BACKDROPS[number % BACKDROPS.length]],
    ...portrait(number),
  ]) {
    for (let y = 0; y < SIZE; y++) {
      for (let x = 0; x < SIZE; x++) {
        const distance = Math.sqrt(((x / SIZE - centreX) / width) ** 2 + ((y / SIZE - centreY) / height) ** 2);
        const cover = Math.min(1, (1 - distance) * Math.min(width, height) * SIZE + 0.5);
        for (let channel = 0; cover > 0 && channel < 3; channel++) {
          const at = y * stride + 1 + x * 3 + channel;
          rows[at] += (((colour >> (16 - 8 * channel)) & 0xff) - rows[at]) * cover;
        }
      }
    }
  }
  return rows;
}

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit++) crc = (crc >>> 1) ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return ~crc >>> 0;
}

function bigEndian(number) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(number);
  return bytes;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type), data]);
  return Buffer.concat([bigEndian(data.length), body, bigEndian(crc32(body))]);
}

function png(rows) {
  const eightBitRgb = Buffer.from([8, 2, 0, 0, 0]);
  return Buffer.concat([
    Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'),
    chunk('IHDR', Buffer.concat([bigEndian(SIZE), bigEndian(SIZE), eightBitRgb])),
    chunk('IDAT', deflateSync(rows)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

export const avatarPath = (number) => `/avatars/${number % COUNT}.png`;

/** The files by path. They are drawn beforehand, so that a download never delays an answer at a table. */
export function drawAvatars() {
  return new Map(Array.from({ length: COUNT }, (_, number) => [avatarPath(number), png(paint(number))]));
}
