// Loads the game: downloads the program (game.js, game.wasm, compiled as it
// arrives) and the asset pack (game.pak, inflated as it arrives, its pages
// decoded by workers) with real progress, draws the loading screen meanwhile,
// starts the program and hands it the pack. The loading screen asks the
// loading-bar function named below for its colours, sizes and image rectangle.
//
// Page-address flags: ?test=1 exposes a read-only state query for the browser
// tests (window.brixo_test) and loads their test rooms; ?dev=1 turns the
// game's developer setting on; ?test=1&manual=1 also stops the loop's own
// stepping and adds window.brixo_test.step(n). Without them the page exposes nothing.
'use strict';

(function () {
  var k_loadbar_function = 'imgloadbar';
  var k_loading_image = 'loading_strip.png';
  var k_decoder_wait_ms = 150;
  // Used for the bar while a server sends no length.
  var k_size_guess = 1000000;

  // Steps of the load on the page's timeline (benchmarks/web/load_timeline.mjs prints them).
  function mark(name) {
    if (window.performance && performance.mark) performance.mark(name);
  }

  var params = new URLSearchParams(window.location.search);
  var flags = { test: params.get('test') === '1', dev: params.get('dev') === '1' };
  // Manual stepping is for scripted test runs only.
  flags.manual = flags.test && params.get('manual') === '1';

  // ---- Loading screen ------------------------------------------------------

  var screen = {
    canvas: document.getElementById('loading_screen'),
    image: null,
    progress: 0,
    total: 1,
    message: '',
    running: true,
  };

  var image = new Image();
  image.onload = function () { screen.image = image; };
  image.src = k_loading_image;

  function cssColour(value, fallback) {
    if (typeof value === 'number' && isFinite(value)) {
      var c = value & 0xFFFFFF;
      return 'rgb(' + (c & 255) + ',' + ((c >> 8) & 255) + ',' + ((c >> 16) & 255) + ')';
    }
    return typeof value === 'string' && value ? value : fallback;
  }

  function number(value, fallback) {
    return typeof value === 'number' && isFinite(value) ? value : fallback;
  }

  function drawLoadingScreen() {
    if (!screen.running) return;
    var c = screen.canvas, dpr = window.devicePixelRatio || 1;
    var cw = Math.max(1, Math.round(window.innerWidth * dpr)), ch = Math.max(1, Math.round(window.innerHeight * dpr));
    if (c.width !== cw) c.width = cw;
    if (c.height !== ch) c.height = ch;
    var ctx = c.getContext('2d');
    var img = screen.image, iw = img ? img.naturalWidth : 0, ih = img ? img.naturalHeight : 0;
    var hook = window[k_loadbar_function];
    var ask = function (key) {
      if (typeof hook !== 'function') return undefined;
      try { return hook(key, screen.progress, screen.total, cw, ch, iw, ih); } catch (err) { return undefined; }
    };
    // Everything below is in CSS pixels.
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    var w = cw / dpr, h = ch / dpr;
    ctx.fillStyle = cssColour(ask('background_color'), '#000');
    ctx.fillRect(0, 0, w, h);

    var barW = Math.min(w, number(ask('bar_width'), w * 0.6));
    var barH = number(ask('bar_height'), 20);
    var border = number(ask('bar_border_width'), 2);
    var offset = number(ask('bar_offset'), 10);

    // A rectangle of zero width or height reaches to the image's right or bottom edge.
    var sx = 0, sy = 0, sw = iw, sh = ih;
    var rect = ask('image_rect');
    if (img && rect && rect.length === 4) {
      sx = Math.max(0, Math.min(iw - 1, number(rect[0], 0)));
      sy = Math.max(0, Math.min(ih - 1, number(rect[1], 0)));
      sw = number(rect[2], 0) > 0 ? Math.min(rect[2], iw - sx) : iw - sx;
      sh = number(rect[3], 0) > 0 ? Math.min(rect[3], ih - sy) : ih - sy;
    }
    var imageH = img ? sh : 0;
    var top = (h - imageH - offset - barH) / 2;
    if (img && sw > 0 && sh > 0) ctx.drawImage(img, sx, sy, sw, sh, Math.round((w - sw) / 2), Math.round(top), sw, sh);

    var bx = Math.round((w - barW) / 2), by = Math.round(top + imageH + offset);
    ctx.fillStyle = cssColour(ask('bar_border_color'), '#fff');
    ctx.fillRect(bx - border, by - border, barW + 2 * border, barH + 2 * border);
    ctx.fillStyle = cssColour(ask('bar_background_color'), '#333');
    ctx.fillRect(bx, by, barW, barH);
    ctx.fillStyle = cssColour(ask('bar_foreground_color'), '#fff');
    ctx.fillRect(bx, by, barW * Math.max(0, Math.min(1, screen.progress / screen.total)), barH);

    if (screen.message) {
      ctx.fillStyle = '#fff';
      ctx.font = '18px sans-serif';
      ctx.textAlign = 'center';
      ctx.fillText(screen.message, w / 2, by + barH + 40);
    }
    window.requestAnimationFrame(drawLoadingScreen);
  }

  function hideLoadingScreen() {
    screen.running = false;
    screen.canvas.style.display = 'none';
  }

  function fail(text, err) {
    console.error(text, err || '');
    screen.message = 'The game could not be loaded. Please reload the page.';
  }

  // ---- Downloads -------------------------------------------------------------

  // Reads a body to its end, reporting bytes as they arrive; the bytes when `keep`, else null.
  function readAll(reader, length, onBytes, keep) {
    var chunks = [], received = 0;
    var pump = function () {
      return reader.read().then(function (r) {
        if (r.done) {
          onBytes(received, received);
          if (!keep) return null;
          var all = new Uint8Array(received), at = 0;
          chunks.forEach(function (ch) { all.set(ch, at); at += ch.length; });
          return all;
        }
        if (keep) chunks.push(r.value);
        received += r.value.length;
        onBytes(received, Math.max(length || k_size_guess, received));
        return pump();
      });
    };
    return pump();
  }

  // The length a response announces; 0 when unknown (an encoded body's is not what arrives here).
  function announcedLength(response) {
    if (response.headers.get('Content-Encoding')) return 0;
    return parseInt(response.headers.get('Content-Length') || '0', 10);
  }

  function fetchOk(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
      return response;
    });
  }

  // Fetches one file as bytes, reporting bytes as they arrive.
  function download(url, onBytes) {
    return fetchOk(url).then(function (response) {
      var length = announcedLength(response);
      onBytes(0, length || k_size_guess);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) { onBytes(b.byteLength, b.byteLength); return new Uint8Array(b); });
      }
      return readAll(response.body.getReader(), length, onBytes, true);
    });
  }

  // Compiles the program while it downloads: one copy of the body feeds the compiler, the other
  // the bar. A browser without streaming compilation compiles the finished download.
  function compileProgram(url, onBytes) {
    var streaming = typeof WebAssembly.compileStreaming === 'function' && typeof Response === 'function' &&
                    typeof ReadableStream === 'function' && typeof ReadableStream.prototype.tee === 'function';
    if (!streaming) return download(url, onBytes).then(function (bytes) { return WebAssembly.compile(bytes); });
    return fetchOk(url).then(function (response) {
      var length = announcedLength(response);
      onBytes(0, length || k_size_guess);
      if (!response.body) {
        return response.arrayBuffer().then(function (b) {
          onBytes(b.byteLength, b.byteLength);
          return WebAssembly.compile(b);
        });
      }
      var copies = response.body.tee();
      readAll(copies[0].getReader(), length, onBytes, false).catch(function () {});
      // A response of our own, so whatever content type the server gave cannot stop it.
      return WebAssembly.compileStreaming(new Response(copies[1], { headers: { 'Content-Type': 'application/wasm' } }));
    });
  }

  // The bar over several downloads at once: track(i) is the progress callback of download i.
  function progress(count) {
    // Until a file's length is known it counts as the guess, so the bar never runs ahead.
    var got = [], want = [];
    for (var i = 0; i < count; i++) { got.push(0); want.push(k_size_guess); }
    return function (i) {
      return function (received, total) {
        got[i] = received;
        want[i] = total;
        screen.progress = got.reduce(function (a, b) { return a + b; }, 0);
        screen.total = Math.max(1, want.reduce(function (a, b) { return a + b; }, 0));
      };
    };
  }

  // The pack inflated by the browser where it can (faster than the program's
  // own inflate, which takes over otherwise); null when it cannot.
  function inflate(bytes) {
    // A server that sent the pack with Content-Encoding: gzip has had it inflated already.
    if (!isGzip(bytes)) return Promise.resolve(bytes);
    if (typeof DecompressionStream !== 'function' || typeof Response !== 'function') return Promise.resolve(null);
    try {
      var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
      return new Response(stream).arrayBuffer().then(function (b) { return new Uint8Array(b); },
        function () { return null; });
    } catch (err) {
      return Promise.resolve(null);
    }
  }

  function isGzip(bytes) { return bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b; }

  // The pack as { gzip, raw }: downloaded with progress and inflated as it arrives where the
  // browser can (raw is null when it cannot; the program inflates the gzip bytes then).
  function downloadPack(url, onBytes) {
    var whole = function (gzip) {
      return inflate(gzip).then(function (raw) { return { gzip: gzip, raw: raw }; });
    };
    if (typeof DecompressionStream !== 'function' || typeof Response !== 'function') return download(url, onBytes).then(whole);
    return fetchOk(url).then(function (response) {
      var length = announcedLength(response);
      onBytes(0, length || k_size_guess);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) { onBytes(b.byteLength, b.byteLength); return whole(new Uint8Array(b)); });
      }
      var reader = response.body.getReader(), chunks = [], received = 0, writer = null, inflated = null;
      var pump = function () {
        return reader.read().then(function (r) {
          if (r.done) {
            onBytes(received, received);
            var gzip = new Uint8Array(received), at = 0;
            chunks.forEach(function (ch) { gzip.set(ch, at); at += ch.length; });
            // No inflater: the first bytes were not gzip (the server sent the pack encoded) or too few to tell.
            if (!writer) return whole(gzip);
            writer.close().catch(function () {});
            return inflated.then(function (raw) { return { gzip: gzip, raw: raw }; });
          }
          if (!chunks.length && isGzip(r.value)) {
            var inflater = new DecompressionStream('gzip');
            writer = inflater.writable.getWriter();
            inflated = new Response(inflater.readable).arrayBuffer().then(function (b) { return new Uint8Array(b); },
              function () { return null; });
          }
          chunks.push(r.value);
          received += r.value.length;
          if (writer) writer.write(r.value).catch(function () {});  // a failure shows in `inflated`
          onBytes(received, Math.max(length || k_size_guess, received));
          return pump();
        });
      };
      return pump();
    });
  }

  // Starts decoding the pack's images at once, while the program starts. Returns
  // { name: Promise } of the workers' { width, height, pixels } or, without them, of an
  // ImageBitmap; the program decodes any that fails or is missing itself.
  function decodeImages(raw, pool) {
    var images = {};
    var bitmaps = typeof createImageBitmap === 'function';
    if (raw && typeof TextDecoder === 'function') {
      var view = new DataView(raw.buffer, raw.byteOffset, raw.byteLength), pos = 0, text = new TextDecoder();
      while (pos + 4 <= raw.length) {
        var nameLen = view.getUint32(pos, true);
        if (pos + 4 + nameLen + 4 > raw.length) break;
        var name = text.decode(raw.subarray(pos + 4, pos + 4 + nameLen));
        pos += 4 + nameLen;
        var size = view.getUint32(pos, true);
        pos += 4;
        if (pos + size > raw.length) break;
        var image = /\.(png|webp)$/.exec(name);
        if (image) {
          var decoded = pool.decode(raw.slice(pos, pos + size));
          if (!decoded && bitmaps) {
            decoded = createImageBitmap(new Blob([raw.subarray(pos, pos + size)], { type: 'image/' + image[1] }),
              { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
          }
          if (decoded) {
            images[name] = decoded;
            decoded.catch(function () {});  // a failure is handled where it is used
          }
        }
        pos += size;
      }
    }
    pool.allSent();
    return images;
  }

  // The program's page script as a script element: the browser parses it while it arrives.
  function loadScript(url) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement('script');
      s.onload = function () { resolve(); };
      s.onerror = function () { reject(new Error(url + ' does not load')); };
      s.src = url;
      document.body.appendChild(s);
    });
  }

  function copyIn(module, bytes) {
    if (!bytes || !bytes.length) return 0;
    var ptr = module._malloc(bytes.length);
    module.HEAPU8.set(bytes, ptr);
    return ptr;
  }

  // ---- Start -----------------------------------------------------------------

  function exposeTestQuery(module) {
    var read = function (fn) {
      var ptr = fn();
      return ptr ? JSON.parse(module.UTF8ToString(ptr)) : null;
    };
    var query = {
      state: function () { return read(module._brixo_state); },
      stats: function () { return read(module._brixo_stats); },
    };
    // Runs n frames (each a step and a draw); the frame count after them, or null before the game has started.
    if (flags.manual) {
      query.step = function (n) {
        var frame = module._brixo_step(n | 0);
        return frame < 0 ? null : frame;
      };
    }
    window.brixo_test = Object.freeze(query);
  }

  // The program starts as soon as it is compiled and its script is in, while the pack may still
  // be on its way: its main only keeps the game's registration for brixo_start.
  function instantiate(compiled) {
    return createGame({
      portal: BrixoPortal,
      images: {},
      onFirstFrame: function () {
        mark('brixo-first-frame');
        hideLoadingScreen();
      },
      instantiateWasm: function (imports, done) {
        WebAssembly.instantiate(compiled, imports).then(function (instance) { done(instance, compiled); },
          function (err) { fail('game.wasm does not start:', err); });
        return {};
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
    });
  }

  function start(module, pack, testPak) {
    mark('brixo-start');
    module.images = pack.images;
    var bytes = pack.raw || pack.gzip;
    var p = copyIn(module, bytes), t = copyIn(module, testPak);
    var bits = (flags.test ? 1 : 0) | (flags.dev ? 2 : 0) | (pack.raw ? 4 : 0) | (flags.manual ? 8 : 0);
    var room = flags.test && /^[a-z_0-9]{1,40}$/.test(params.get('room') || '') ? params.get('room') : '';
    var roomPtr = module._malloc(room.length + 1);
    for (var i = 0; i < room.length; i++) module.HEAPU8[roomPtr + i] = room.charCodeAt(i);
    module.HEAPU8[roomPtr + room.length] = 0;
    // The program takes over both copies.
    var rc = module._brixo_start(p, bytes.length, t, testPak ? testPak.length : 0, bits, roomPtr);
    module._free(roomPtr);
    if (rc !== 0) { fail('The asset pack is damaged (' + rc + ')'); return; }
    checkWebGL();
    if (flags.test) exposeTestQuery(module);
  }

  // The program has made its WebGL context by now (late in its start: made early, it would hold
  // up the page while a newly started browser readies its graphics); asking for it again with the
  // same attributes gives that one, or nothing where the browser has no WebGL.
  function checkWebGL() {
    var c = document.getElementById('canvas');
    var gl = c.getContext('webgl', { alpha: false, depth: false, stencil: false, antialias: false,
                                     premultipliedAlpha: false, preserveDrawingBuffer: false });
    if (!gl) fail('This browser has no WebGL.');
  }

  window.requestAnimationFrame(drawLoadingScreen);
  // Everything is asked for at once (index.html has the browser fetch the big files while it
  // reads the page); the bar follows the program and the packs.
  var track = progress(flags.test ? 3 : 2);
  var compiled = compileProgram('game.wasm', track(0)).then(function (m) { mark('brixo-program-compiled'); return m; });
  var packFile = downloadPack('game.pak', track(1));
  var testPak = flags.test ? download('test.pak', track(2)) : null;
  var script = loadScript('game.js');
  // Made by decoders.js while the page was read.
  var decoders = window.BrixoDecoders || { ready: Promise.resolve(), decode: function () { return null; },
                                           allSent: function () {} };
  var pack = packFile.then(function (p) {
    mark('brixo-pack-inflated');
    return { gzip: p.gzip, raw: p.raw, images: decodeImages(p.raw, decoders) };
  });
  var program = Promise.all([script, compiled]).then(function (r) {
    mark('brixo-program-ready');
    return instantiate(r[1]);
  });
  // The program's start is one long task: it waits for the decoders to run (not longer than
  // k_decoder_wait_ms), so that they decode the pages meanwhile rather than after it.
  var decodersRunning = Promise.race([decoders.ready, new Promise(function (resolve) {
    setTimeout(resolve, k_decoder_wait_ms);
  })]);
  Promise.all([program, pack, testPak, decodersRunning]).then(function (r) {
    return start(r[0], r[1], r[2]);
  }).catch(function (err) { fail('Loading failed:', err); });
})();
