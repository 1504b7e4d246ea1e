// Pixels in memory, and as much of PNG as it takes to read rsvg-convert's output and write a page.
'use strict';

const zlib = require('node:zlib');

const SIGNATURE = Buffer.from('89504e470d0a1a0a', 'hex');
const COLOUR_TYPE_RGBA = 6;
const CHANNELS_BY_COLOUR_TYPE = { 2: 3, [COLOUR_TYPE_RGBA]: 4 };
const FILTER_UP = 2;

function paeth(left, up, corner) {
  const toLeft = Math.abs(up - corner);
  const toUp = Math.abs(left - corner);
  const toCorner = Math.abs(left + up - 2 * corner);
  if (toLeft <= toUp && toLeft <= toCorner) return left;
  return toUp <= toCorner ? up : corner;
}

// By PNG filter type: what a byte is expected to be, given its neighbours.
const PREDICTORS = [() => 0, (left) => left, (left, up) => up, (left, up) => (left + up) >> 1, paeth];

function unfilter(row, above, predict, channels) {
  for (let i = 0; i < channels; i++) row[i] += predict(0, above[i], 0);
  for (let i = channels; i < row.length; i++) row[i] += predict(row[i - channels], above[i], above[i - channels]);
}

function readChunks(png, type) {
  const bodies = [];
  for (let at = SIGNATURE.length; at < png.length; at += png.readUInt32BE(at) + 12) {
    if (png.toString('latin1', at + 4, at + 8) !== type) continue;
    bodies.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
  }
  return Buffer.concat(bodies);
}

function bigEndian(number) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(number);
  return bytes;
}

function chunk(type, ...body) {
  const contents = Buffer.concat([Buffer.from(type), ...body]);
  // Node.js 18 has no crc32, but a gzip stream ends with that of its contents.
  const gzip = zlib.gzipSync(contents, { level: 0 });
  return Buffer.concat([bigEndian(contents.length - 4), contents, bigEndian(gzip.readUInt32LE(gzip.length - 8))]);
}

/** Rows of RGBA bytes from the top, alpha not premultiplied. */
class Picture {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.bytes = new Uint8Array(width * height * 4);
  }

  static fromPng(png) {
    const header = readChunks(png, 'IHDR');
    const channels = CHANNELS_BY_COLOUR_TYPE[header[9]];
    if (!channels || header[8] !== 8 || header[12] !== 0) throw new Error('not a plain 8-bit colour PNG');
    const picture = new Picture(header.readUInt32BE(0), header.readUInt32BE(4));
    picture.bytes.fill(255);
    const data = zlib.inflateSync(readChunks(png, 'IDAT'));
    const stride = picture.width * channels + 1;
    let above = Buffer.alloc(stride);
    for (let y = 0; y < picture.height; y++) {
      const row = data.subarray(y * stride + 1, (y + 1) * stride);
      unfilter(row, above, PREDICTORS[data[y * stride]], channels);
      for (let x = 0; x < picture.width; x++) {
        for (let c = 0; c < channels; c++) picture.bytes[picture.offset(x, y) + c] = row[x * channels + c];
      }
      above = row;
    }
    return picture;
  }

  /** Where a pixel starts in `bytes`. */
  offset(x, y) {
    return (y * this.width + x) * 4;
  }

  toPng() {
    const { bytes, width, height } = this;
    const stride = width * 4;
    const data = Buffer.alloc((stride + 1) * height, FILTER_UP);
    for (let y = 0; y < height; y++) {
      for (let i = y * stride; i < (y + 1) * stride; i++) data[i + y + 1] = bytes[i] - (y > 0 ? bytes[i - stride] : 0);
    }
    return Buffer.concat([
      SIGNATURE,
      chunk('IHDR', bigEndian(width), bigEndian(height), Buffer.from([8, COLOUR_TYPE_RGBA, 0, 0, 0])),
      chunk('IDAT', zlib.deflateSync(data)),
      chunk('IEND'),
    ]);
  }
}

module.exports = { Picture };
