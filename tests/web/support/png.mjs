// Pictures as the tests compare them: PNG files decoded to RGBA, and how far two of them are apart.
import { inflateSync } from 'node:zlib';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const CHANNELS = { 0: 1, 2: 3, 4: 2, 6: 4 };

/// Decodes an 8-bit, non-interlaced PNG (what the browser and the desktop driver write) to RGBA.
export function decodePng(file) {
  if (!file.subarray(0, 8).equals(SIGNATURE))
    throw new Error('not a PNG');
  let width = 0, height = 0, type = 0;
  const data = [];
  for (let at = 8; at < file.length;) {
    const length = file.readUInt32BE(at);
    const kind = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || body[12] !== 0 || !(type in CHANNELS))
        throw new Error('a PNG of a kind that the tests do not read');
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = CHANNELS[type];
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const source = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? row[x - channels] : 0;
      const up = above[x];
      const corner = x >= channels ? above[x - channels] : 0;
      let value = source[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const guess = left + up - corner;
        const [a, b, c] = [Math.abs(guess - left), Math.abs(guess - up), Math.abs(guess - corner)];
        value += a <= b && a <= c ? left : b <= c ? up : corner;
      }
      row[x] = value & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const p = rows.subarray(i * channels, (i + 1) * channels);
    const [r, g, b, a] = channels === 1 ? [p[0], p[0], p[0], 255] : channels === 2 ? [p[0], p[0], p[0], p[1]]
      : channels === 3 ? [p[0], p[1], p[2], 255] : [p[0], p[1], p[2], p[3]];
    rgba.set([r, g, b, a], i * 4);
  }
  return { width, height, rgba };
}

/// The share of pixels, in a region (all of it by default), whose colour is more than `tolerance` apart in
/// some channel. Both pictures are of one size.
export function differingShare(a, b, { tolerance = 40, region = null } = {}) {
  const [x0, y0, x1, y1] = region ?? [0, 0, a.width, a.height];
  let differing = 0;
  eachDiffering(a, b, { tolerance, region }, () => ++differing);
  return differing / ((x1 - x0) * (y1 - y0));
}

/// Calls `visit(x, y)` for each pixel of the region in which the pictures differ by more than the tolerance in
/// a channel.
function eachDiffering(a, b, { tolerance, region }, visit) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`pictures of ${a.width}x${a.height} and ${b.width}x${b.height}`);
  const [x0, y0, x1, y1] = region ?? [0, 0, a.width, a.height];
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x) {
      const i = (y * a.width + x) * 4;
      if (Math.abs(a.rgba[i] - b.rgba[i]) > tolerance || Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) > tolerance ||
          Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) > tolerance)
        visit(x, y);
    }
}

/// The mean colour of a region.
export function meanColour(picture, [x0, y0, x1, y1]) {
  const sum = [0, 0, 0];
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x)
      for (let c = 0; c < 3; ++c)
        sum[c] += picture.rgba[(y * picture.width + x) * 4 + c];
  return sum.map((value) => value / ((x1 - x0) * (y1 - y0)));
}

/// The middle of what differs between two pictures within the region, as [x, y], or null where nothing does.
export function differingMiddle(a, b, { tolerance = 40, region = null } = {}) {
  let count = 0, sumX = 0, sumY = 0;
  eachDiffering(a, b, { tolerance, region }, (x, y) => {
    ++count;
    sumX += x;
    sumY += y;
  });
  return count ? [Math.round(sumX / count), Math.round(sumY / count)] : null;
}
