// The loader's image decoder, run as a worker: an image of the pack in, its pixels out as
// straight (not premultiplied) RGBA, which WebGL takes in several times faster than an
// ImageBitmap of the same image. PNGs are read here: 8-bit palette, RGB and RGBA without
// interlacing (what the asset build writes). A WebP goes through the browser's own decoder and
// an offscreen canvas: the canvas keeps premultiplied colour, so a partly clear pixel may come
// back a few levels off, which no one sees once it is blended. Anything else, any damage, and
// a browser without those is answered with an error, and the page decodes that image itself.
'use strict';

// Said as soon as the script runs: the page waits for it before its long start-up task, as
// jobs posted to a worker that is still starting reach it only when the page's thread is free.
self.postMessage({ ready: true });

self.onmessage = function (e) {
  var id = e.data.id;
  decode(e.data.bytes).then(function (image) {
    self.postMessage({ id: id, width: image.width, height: image.height, pixels: image.pixels }, [image.pixels.buffer]);
  }, function (err) {
    self.postMessage({ id: id, error: String((err && err.message) || err) });
  });
};

var k_signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

function chunks(bytes) {
  for (var i = 0; i < 8; i++) if (bytes[i] !== k_signature[i]) throw new Error('not a PNG');
  var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  var png = { width: 0, height: 0, depth: 0, type: -1, interlace: 0, palette: null, alpha: null, data: [] };
  var pos = 8;
  while (pos + 12 <= bytes.length) {
    var length = view.getUint32(pos);
    if (pos + 12 + length > bytes.length) throw new Error('truncated PNG');
    var kind = String.fromCharCode(bytes[pos + 4], bytes[pos + 5], bytes[pos + 6], bytes[pos + 7]);
    var body = bytes.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') {
      png.width = view.getUint32(pos + 8);
      png.height = view.getUint32(pos + 12);
      png.depth = body[8];
      png.type = body[9];
      png.interlace = body[12];
    } else if (kind === 'PLTE') {
      png.palette = body;
    } else if (kind === 'tRNS') {
      png.alpha = body;
    } else if (kind === 'IDAT') {
      png.data.push(body);
    } else if (kind === 'IEND') {
      break;
    }
    pos += 12 + length;
  }
  return png;
}

function isWebp(bytes) {
  var tag = function (at) { return String.fromCharCode(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]); };
  return bytes.length >= 12 && tag(0) === 'RIFF' && tag(8) === 'WEBP';
}

function decodeWebp(bytes) {
  if (typeof createImageBitmap !== 'function' || typeof OffscreenCanvas !== 'function') {
    return Promise.reject(new Error('no WebP decoder in this worker'));
  }
  return createImageBitmap(new Blob([bytes], { type: 'image/webp' }),
                           { premultiplyAlpha: 'none', colorSpaceConversion: 'none' }).then(function (bitmap) {
    var w = bitmap.width, h = bitmap.height;
    var context = new OffscreenCanvas(w, h).getContext('2d', { willReadFrequently: true });
    if (!context) throw new Error('no 2D canvas in this worker');
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    var data = context.getImageData(0, 0, w, h).data;
    return { width: w, height: h, pixels: new Uint8Array(data.buffer, data.byteOffset, data.byteLength) };
  });
}

function decode(bytes) {
  if (isWebp(bytes)) return decodeWebp(bytes);
  var png;
  try {
    png = chunks(bytes);
  } catch (err) {
    return Promise.reject(err);
  }
  var channels = { 2: 3, 3: 1, 6: 4 }[png.type];
  if (png.depth !== 8 || png.interlace !== 0 || !channels || (png.type === 3 && !png.palette) ||
      (png.type === 2 && png.alpha) || png.width < 1 || png.height < 1) {
    return Promise.reject(new Error('a PNG this decoder does not read'));
  }
  // One write of the whole stream: fed in small parts, the inflater takes twice as long.
  var size = 0, at = 0;
  png.data.forEach(function (part) { size += part.length; });
  var all = new Uint8Array(size);
  png.data.forEach(function (part) { all.set(part, at); at += part.length; });
  var inflater = new DecompressionStream('deflate'), writer = inflater.writable.getWriter();
  writer.write(all).catch(function () {});
  writer.close().catch(function () {});
  return new Response(inflater.readable).arrayBuffer().then(function (buffer) {
    return { width: png.width, height: png.height, pixels: unfilter(png, channels, new Uint8Array(buffer)) };
  });
}

// The rows, unfiltered, as RGBA.
function unfilter(png, channels, raw) {
  var w = png.width, h = png.height, stride = w * channels;
  if (raw.length < h * (stride + 1)) throw new Error('truncated image data');
  var out = new Uint8Array(w * h * 4);
  var line = new Uint8Array(stride), prev = new Uint8Array(stride);
  var lut = null;
  if (png.type === 3) {
    // Palette entries as RGBA words, in the byte order of this machine.
    lut = new Uint32Array(256);
    var entry = new Uint8Array(lut.buffer);
    for (var k = 0; k < 256; k++) {
      var known = k * 3 + 2 < png.palette.length;
      entry[k * 4] = known ? png.palette[k * 3] : 0;
      entry[k * 4 + 1] = known ? png.palette[k * 3 + 1] : 0;
      entry[k * 4 + 2] = known ? png.palette[k * 3 + 2] : 0;
      entry[k * 4 + 3] = png.alpha && k < png.alpha.length ? png.alpha[k] : 255;
    }
  }
  var out32 = new Uint32Array(out.buffer);
  // An unfiltered row is read where it lies; a filtered one is undone into the buffer the row
  // before did not use.
  var buffers = [new Uint8Array(stride), new Uint8Array(stride)], next = 0, prev = new Uint8Array(stride);
  for (var y = 0; y < h; y++) {
    var at = y * (stride + 1), filter = raw[at], src = raw.subarray(at + 1, at + 1 + stride), line = src;
    if (filter !== 0) {
      line = buffers[next];
      next ^= 1;
    }
    if (filter === 0) {
      // nothing to undo
    } else if (filter === 1) {
      for (var i = 0; i < stride; i++) line[i] = src[i] + (i >= channels ? line[i - channels] : 0);
    } else if (filter === 2) {
      for (var i2 = 0; i2 < stride; i2++) line[i2] = src[i2] + prev[i2];
    } else if (filter === 3) {
      for (var i3 = 0; i3 < stride; i3++) line[i3] = src[i3] + (((i3 >= channels ? line[i3 - channels] : 0) + prev[i3]) >> 1);
    } else if (filter === 4) {
      for (var i4 = 0; i4 < stride; i4++) {
        var a = i4 >= channels ? line[i4 - channels] : 0, b = prev[i4], c = i4 >= channels ? prev[i4 - channels] : 0;
        var p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        line[i4] = src[i4] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
      }
    } else {
      throw new Error('unknown PNG row filter ' + filter);
    }
    prev = line;
    var o = y * w;
    if (lut) {
      for (var x = 0; x < w; x++) out32[o + x] = lut[line[x]];
    } else if (channels === 4) {
      out.set(line, o * 4);
    } else {
      for (var x3 = 0, s = 0, d = o * 4; x3 < w; x3++, s += 3, d += 4) {
        out[d] = line[s];
        out[d + 1] = line[s + 1];
        out[d + 2] = line[s + 2];
        out[d + 3] = 255;
      }
    }
  }
  return out;
}
