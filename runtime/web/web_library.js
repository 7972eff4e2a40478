// Browser half of the web backend (linked with --js-library): DOM input, Web
// Audio, localStorage, the page bridge, the portal hand-off, canvas sizing and
// image decoding for the renderer. Nothing here calls into the program: what
// the browser reports is queued and taken by the C++ side once per frame, so
// the runtime sees every event at a known point of its frame.

var LibraryBrixoWeb = {
  $BW__deps: ['$GL'],
  $BW: {
    canvas: null,
    started: false,

    // ---- Input --------------------------------------------------------------
    // Event kinds, in the order of rt::InputEvent::Kind.
    KEY_DOWN: 0, KEY_UP: 1, TOUCH_DOWN: 2, TOUCH_MOVE: 3, TOUCH_UP: 4,
    MOUSE_DOWN: 5, MOUSE_UP: 6, MOUSE_MOVE: 7, MOUSE_LEAVE: 8, PAD_CONNECTED: 9, PAD_DISCONNECTED: 10,
    events: [],            // flat: kind, index, x, y
    keysDown: {},          // classic key code -> true
    mouseMask: 0,          // bit 0 left, bit 1 right
    touchSlots: [null, null, null, null],  // pointerId per touch point
    padKnown: [false, false, false, false],
    padsSeen: false,  // a "gamepadconnected" came: until then no poll can find a pad

    // Keys the browser would use to scroll or navigate while the game plays (8, Backspace, is
    // history back in some browsers; the main menu reads it as its end-the-game key).
    blockedKeys: { 8: 1, 9: 1, 32: 1, 33: 1, 34: 1, 35: 1, 36: 1, 37: 1, 38: 1, 39: 1, 40: 1 },
    // Fallback for browsers that leave keyCode 0.
    codeKeys: { ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Space: 32, Enter: 13,
                NumpadEnter: 13, Escape: 27, Backspace: 8, Tab: 9, ShiftLeft: 16, ShiftRight: 16,
                ControlLeft: 17, ControlRight: 17, AltLeft: 18, AltRight: 18, PageUp: 33,
                PageDown: 34, End: 35, Home: 36, Delete: 46, Insert: 45 },

    lastMouse: [0, 0],
    lastTouch: [[0, 0], [0, 0], [0, 0], [0, 0]],

    push: function (kind, index, x, y) { BW.events.push(kind, index, x || 0, y || 0); },

    keyCode: function (e) {
      var k = e.keyCode | 0;
      if (k > 0) return k;
      var c = e.code || '';
      if (BW.codeKeys[c]) return BW.codeKeys[c];
      if (/^Key[A-Z]$/.test(c)) return c.charCodeAt(3);
      if (/^Digit[0-9]$/.test(c)) return c.charCodeAt(5);
      if (/^F([1-9]|1[0-2])$/.test(c)) return 111 + parseInt(c.substring(1), 10);
      return 0;
    },

    // True while the game, not a form field of the page, has the keyboard.
    gameHasFocus: function () {
      var a = document.activeElement;
      if (!a || a === document.body || a === BW.canvas || a === document.documentElement) return true;
      var tag = a.tagName;
      return !(tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || a.isContentEditable);
    },

    // The canvas's place as the frame's first query found it (web_canvas_rect), kept
    // until something can have moved it: reading it costs a layout query every frame.
    placeCache: null,
    placeChanged: function () { BW.placeCache = null; },

    // The window's inner size and pixel ratio, kept until a resize, a turn or a ratio change
    // (a window moved to another screen, which no resize shows): the runtime asks for them
    // every frame and each costs a trip into the browser. Read afresh until the watchers run.
    // The ratio is looked at again now and then, for a browser that tells of no change (an
    // emulated screen).
    windowCache: null,
    windowAsks: 0,
    windowChanged: function () { BW.windowCache = null; },
    windowSize: function () {
      var cached = BW.windowCache;
      if (cached && (++BW.windowAsks & 63 || cached.dpr === (window.devicePixelRatio || 1))) return cached;
      var now = { w: window.innerWidth, h: window.innerHeight, dpr: window.devicePixelRatio || 1 };
      if (!BW.started) return now;
      BW.windowCache = now;
      BW.watchRatio(now.dpr);
      return now;
    },
    ratioQuery: null,
    watchRatio: function (dpr) {
      if (!window.matchMedia || (BW.ratioQuery && BW.ratioQuery.ratio === dpr)) return;
      var old = BW.ratioQuery;
      if (old) old.removeEventListener ? old.removeEventListener('change', BW.windowChanged) : old.removeListener(BW.windowChanged);
      var query = window.matchMedia('(resolution: ' + dpr + 'dppx)');
      query.ratio = dpr;
      query.addEventListener ? query.addEventListener('change', BW.windowChanged) : query.addListener(BW.windowChanged);
      BW.ratioQuery = query;
    },
    watchPlace: function () {
      var changed = BW.placeChanged, w = window;
      var resized = function () { BW.windowChanged(); BW.placeChanged(); };
      w.addEventListener('resize', resized);
      w.addEventListener('orientationchange', resized);
      if (w.visualViewport) w.visualViewport.addEventListener('resize', resized);
      w.addEventListener('scroll', changed, true);  // any element's scroll, not only the window's
      if (w.visualViewport) w.visualViewport.addEventListener('scroll', changed);
      if (document.fonts && document.fonts.addEventListener) document.fonts.addEventListener('loadingdone', changed);
      // Styles, classes and elements anywhere in the page can move it; so can a size change of
      // the canvas or its holder that no attribute shows.
      if (typeof MutationObserver === 'function')
        new MutationObserver(changed).observe(document.documentElement,
          { attributes: true, childList: true, subtree: true, characterData: true });
      if (typeof ResizeObserver === 'function') {
        var sizes = new ResizeObserver(changed);
        sizes.observe(BW.canvas);
        if (BW.canvas.parentElement) sizes.observe(BW.canvas.parentElement);
      }
    },

    // Where the canvas's left and top are counted from (CSS px in the window): the
    // padding edge of the element it is placed in, or the page's origin. The
    // game's set_canvas_position means this frame, so the page's scroll (the
    // address-bar hide scrolls it by 1 px) and the holder's padding never come
    // between the place the game gave and the place the pointer is measured from.
    canvasOrigin: function () {
      var p = BW.canvas.offsetParent;
      if (!p || p === document.body || p === document.documentElement)
        return [-(window.scrollX || 0), -(window.scrollY || 0)];
      var r = p.getBoundingClientRect();
      return [r.left + p.clientLeft, r.top + p.clientTop];
    },

    // Pointer position in device pixels of the canvas's frame: the canvas's
    // top-left corner at its CSS position times the pixel ratio, and
    // drawing-buffer pixels inside it (web_canvas_rect tells the runtime the
    // same placement).
    canvasPos: function (e) {
      var c = BW.canvas, r = c.getBoundingClientRect(), o = BW.canvasOrigin(), dpr = BW.windowSize().dpr;
      var sx = r.width > 0 ? c.width / r.width : 1, sy = r.height > 0 ? c.height / r.height : 1;
      return [(r.left - o[0]) * dpr + (e.clientX - r.left) * sx, (r.top - o[1]) * dpr + (e.clientY - r.top) * sy];
    },

    mouseButtons: function (e, p) {
      BW.lastMouse = p;
      var mask = (e.buttons & 1) | ((e.buttons & 2) ? 2 : 0);
      var changed = mask ^ BW.mouseMask;
      for (var b = 0; b < 2; b++) {
        if (changed & (1 << b)) BW.push((mask & (1 << b)) ? BW.MOUSE_DOWN : BW.MOUSE_UP, b, p[0], p[1]);
      }
      BW.mouseMask = mask;
    },

    touchSlot: function (id) { return BW.touchSlots.indexOf(id); },

    releaseEverything: function () {
      // A lost focus swallows the key-ups: release what we think is held.
      // Pointers come up where they were last seen, not somewhere they never went.
      for (var k in BW.keysDown) BW.push(BW.KEY_UP, k | 0);
      BW.keysDown = {};
      BW.mouseButtons({ buttons: 0 }, BW.lastMouse);
      for (var t = 0; t < 4; t++) {
        if (BW.touchSlots[t] !== null) {
          BW.push(BW.TOUCH_UP, t, BW.lastTouch[t][0], BW.lastTouch[t][1]);
          BW.touchSlots[t] = null;
        }
      }
    },

    initInput: function () {
      var c = BW.canvas;
      window.addEventListener('keydown', function (e) {
        BW.unlockAudio();
        var k = BW.keyCode(e);
        var focus = BW.gameHasFocus();
        if (focus && BW.blockedKeys[k] && !e.ctrlKey && !e.metaKey && !e.altKey) e.preventDefault();
        if (!focus || k <= 0 || k >= 256 || BW.keysDown[k]) return;
        BW.keysDown[k] = true;
        BW.push(BW.KEY_DOWN, k);
      });
      window.addEventListener('keyup', function (e) {
        var k = BW.keyCode(e);
        if (BW.gameHasFocus() && BW.blockedKeys[k]) e.preventDefault();
        if (!BW.keysDown[k]) return;
        delete BW.keysDown[k];
        BW.push(BW.KEY_UP, k);
      });
      window.addEventListener('blur', BW.releaseEverything);

      c.addEventListener('pointerdown', function (e) {
        var p = BW.canvasPos(e);
        if (e.pointerType === 'touch') {
          var slot = BW.touchSlot(null);
          if (slot < 0) return;  // only four touch points
          BW.touchSlots[slot] = e.pointerId;
          BW.lastTouch[slot] = p;
          BW.push(BW.TOUCH_DOWN, slot, p[0], p[1]);
        } else {
          BW.mouseButtons(e, p);
        }
        try { c.setPointerCapture(e.pointerId); } catch (err) { /* released already */ }
        if (document.activeElement !== c) c.focus({ preventScroll: true });
        e.preventDefault();
      });
      c.addEventListener('pointermove', function (e) {
        var p = BW.canvasPos(e);
        if (e.pointerType === 'touch') {
          var slot = BW.touchSlot(e.pointerId);
          if (slot >= 0) { BW.lastTouch[slot] = p; BW.push(BW.TOUCH_MOVE, slot, p[0], p[1]); }
        } else {
          BW.mouseButtons(e, p);  // a second button pressed while one is held arrives here
          BW.push(BW.MOUSE_MOVE, 0, p[0], p[1]);
        }
      });
      var up = function (e) {
        var p = BW.canvasPos(e);
        if (e.pointerType === 'touch') {
          var slot = BW.touchSlot(e.pointerId);
          if (slot >= 0) { BW.push(BW.TOUCH_UP, slot, p[0], p[1]); BW.touchSlots[slot] = null; }
        } else if (e.type === 'pointercancel') {
          BW.mouseButtons({ buttons: 0 }, p);
        } else {
          BW.mouseButtons(e, p);
        }
        BW.unlockAudio();
      };
      c.addEventListener('pointerup', up);
      c.addEventListener('pointercancel', up);
      c.addEventListener('pointerleave', function (e) {
        if (e.pointerType !== 'touch') BW.push(BW.MOUSE_LEAVE, 0);
      });
      // Audio may only start inside these gestures on some browsers.
      window.addEventListener('touchend', BW.unlockAudio, { passive: true });
      window.addEventListener('pointerup', BW.unlockAudio);
      // No menu on right click or long press, no double-tap zoom, no text selection.
      c.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      document.addEventListener('contextmenu', function (e) { if (e.target === c) e.preventDefault(); });
      c.addEventListener('touchstart', function (e) { e.preventDefault(); }, { passive: false });
      c.addEventListener('dblclick', function (e) { e.preventDefault(); });
      // Browsers show a pad to the poll only after this event, so the poll waits for it; listening
      // makes some browsers expose pads at all.
      window.addEventListener('gamepadconnected', function () { BW.padsSeen = true; });
      window.addEventListener('gamepaddisconnected', function () {});
    },

    // ---- Audio ------------------------------------------------------------------
    audio: { ctx: null, master: null, masterGain: 1, sounds: [], voices: {} },

    audioRunning: function () { var a = BW.audio; return !!a.ctx && a.ctx.state === 'running'; },

    // Creates the context on the first gesture (browsers refuse sound before one)
    // and resumes it on every later gesture after a suspension.
    unlockAudio: function () {
      var a = BW.audio;
      if (!BW.started) return;
      if (!a.ctx) {
        var Ctx = window.AudioContext || window.webkitAudioContext;
        if (!Ctx) return;
        try { a.ctx = new Ctx(); } catch (err) { console.warn('Web Audio unavailable:', err); return; }
        a.master = a.ctx.createGain();
        a.master.gain.value = a.masterGain;
        a.master.connect(a.ctx.destination);
        for (var i = 0; i < a.sounds.length; i++) if (a.sounds[i]) BW.soundNodes(a.sounds[i]);
        a.ctx.onstatechange = BW.startWaitingLoops;
        // A silent buffer played inside the gesture unlocks older iOS.
        try {
          var s = a.ctx.createBufferSource();
          s.buffer = a.ctx.createBuffer(1, 1, 22050);
          s.connect(a.ctx.destination);
          s.start(0);
        } catch (err) { /* nothing to unlock */ }
      }
      if (a.ctx.state !== 'running' && !document.hidden) a.ctx.resume().then(BW.startWaitingLoops, function () {});
      BW.startWaitingLoops();
    },

    soundNodes: function (s) {
      var a = BW.audio;
      if (s.gainNode || !a.ctx) return;
      s.gainNode = a.ctx.createGain();
      s.gainNode.gain.value = s.gain;
      s.gainNode.connect(a.master);
    },

    // Samples copied into a Web Audio buffer at once: a music loop's megabytes would stall
    // a frame, so they go over a part per frame (prepareBuffers); ~0.1 ms a part.
    bufferPart: 65536,

    // Copies up to `limit` more samples of `s` into its buffer; true once it is complete.
    fillBuffer: function (s, limit) {
      var a = BW.audio;
      if (s.buffer) return true;
      if (!s.pcm || !a.ctx) return false;
      if (!s.partial) { s.partial = a.ctx.createBuffer(1, Math.max(1, s.pcm.length), s.rate); s.copied = 0; }
      var n = Math.min(limit, s.pcm.length - s.copied);
      s.partial.copyToChannel(s.pcm.subarray(s.copied, s.copied + n), 0, s.copied);
      s.copied += n;
      if (s.copied < s.pcm.length) return false;
      s.buffer = s.partial;
      s.partial = null;
      s.pcm = null;  // the buffer holds the only copy from now on
      return true;
    },

    soundBuffer: function (s) { return BW.fillBuffer(s, Infinity) ? s.buffer : null; },

    // Fills buffers, up to `limit` samples; loops waiting for them start when complete.
    // True while some remain.
    prepareBuffers: function (limit) {
      var a = BW.audio, more = false, order = [];
      if (!a.ctx) return false;
      // Sounds of waiting loops first: they are heard the moment their buffer is full.
      for (var id in a.voices) if (a.voices[id].loop && !a.voices[id].src) order.push(a.voices[id].sound);
      for (var k = 0; k < a.sounds.length; k++) order.push(k);
      for (var j = 0; j < order.length; j++) {
        var s = a.sounds[order[j]];
        if (!s || s.buffer || !s.pcm) continue;
        if (limit <= 0) { more = true; break; }
        var before = s.copied || 0;
        if (BW.fillBuffer(s, limit)) BW.startWaitingLoops();
        else more = true;
        limit -= s.copied - before;
      }
      return more;
    },

    startVoice: function (id, v) {
      var a = BW.audio, s = a.sounds[v.sound];
      if (!s || !a.ctx || v.src) return;
      // A long loop waits for prepareBuffers rather than copy it all now (one-shots are short).
      if (v.loop && !s.buffer && s.pcm && s.pcm.length > BW.bufferPart) return;
      var buffer = BW.soundBuffer(s);
      if (!buffer) return;
      BW.soundNodes(s);
      var src = a.ctx.createBufferSource();
      src.buffer = buffer;
      src.loop = v.loop;
      src.playbackRate.value = v.rate;
      src.connect(s.gainNode);
      src.onended = function () { if (a.voices[id] === v && !v.loop) delete a.voices[id]; };
      v.src = src;
      src.start(0);
    },

    // Loops asked for before sound was allowed, or before their buffer was filled, start once it is.
    startWaitingLoops: function () {
      if (!BW.audioRunning()) return;
      var vs = BW.audio.voices;
      for (var id in vs) if (vs[id].loop && !vs[id].src) BW.startVoice(id, vs[id]);
    },

    stopVoice: function (id) {
      var v = BW.audio.voices[id];
      if (!v) return;
      delete BW.audio.voices[id];
      if (v.src) {
        try { v.src.stop(0); } catch (err) { /* never started */ }
        v.src.disconnect();
      }
    },

    // ---- Storage ----------------------------------------------------------------
    // One localStorage entry per file. The copy in memory is the truth for the
    // game; a write the browser refuses stays dirty and is tried again on page hide.
    storagePrefix: 'super_brixo/',
    files: {},
    dirty: {},
    storage: function () {
      try { return window.localStorage; } catch (err) { return null; }
    },
    writeFile: function (name) {
      var ls = BW.storage();
      try {
        if (!ls) throw new Error('localStorage is not available');
        if (BW.files[name] === null) ls.removeItem(BW.storagePrefix + name);
        else ls.setItem(BW.storagePrefix + name, BW.files[name]);
        delete BW.dirty[name];
        return true;
      } catch (err) {
        if (!BW.dirty[name]) console.warn('Could not store "' + name + '"; keeping it in memory:', err && err.message);
        BW.dirty[name] = true;
        return false;
      }
    },
    flushFiles: function () {
      for (var name in BW.dirty) BW.writeFile(name);
    },

    // ---- Page bridge ------------------------------------------------------------
    pageFns: {},
    pageValues: {},

    // ---- Portal -----------------------------------------------------------------
    portalAnswers: [],

    // ---- Canvas -----------------------------------------------------------------
    gameFits: false,   // true once the game sizes and places the canvas itself
    fitted: [],  // window width, height, ratio and game size the canvas was last fitted to
    placed: ['', ''],  // the canvas's style left and top as last written

    // ---- Images -----------------------------------------------------------------
    images: {},        // texture id -> 0 decoding, 1 uploaded, -1 failed

    decodeImage: function (bytes) {
      var webp = bytes.length >= 12 && String.fromCharCode.apply(null, bytes.subarray(8, 12)) === 'WEBP';
      var blob = new Blob([bytes], { type: webp ? 'image/webp' : 'image/png' });
      var viaElement = function () {
        return new Promise(function (resolve, reject) {
          var url = URL.createObjectURL(blob), img = new Image();
          img.onload = function () { URL.revokeObjectURL(url); resolve(img); };
          img.onerror = function () { URL.revokeObjectURL(url); reject(new Error('image decode failed')); };
          img.src = url;
        });
      };
      if (typeof createImageBitmap !== 'function') return viaElement();
      return createImageBitmap(blob, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })
        .catch(viaElement);
    },
  },

  web_init__deps: ['$BW'],
  web_init: function (selector) {
    BW.canvas = document.querySelector(UTF8ToString(selector));
    BW.started = true;
    BW.initInput();
    BW.watchPlace();
    var hidden = function () {
      // The runtime stores what changed, then whatever the browser refused before is tried again.
      if (Module['_brixo_page_hidden']) Module['_brixo_page_hidden']();
      BW.flushFiles();
      if (BW.audio.ctx && BW.audio.ctx.state === 'running') BW.audio.ctx.suspend();
    };
    window.addEventListener('pagehide', hidden);
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) hidden();
      else if (BW.audio.ctx && BW.audio.ctx.state === 'suspended') BW.audio.ctx.resume().then(BW.startWaitingLoops, function () {});
    });
    BW.canvas.addEventListener('webglcontextlost', function (e) { e.preventDefault(); });
  },

  // ---- Platform -----------------------------------------------------------------
  web_now_ms: function () { return Date.now(); },

  web_os_kind: function () {
    // rt::OsKind: windows 0, macos 1, linux_os 2, ios 3, android 4, tvos 5
    var ua = navigator.userAgent || '';
    if (/AppleTV|tvOS/i.test(ua)) return 5;
    if (/iPhone|iPad|iPod/i.test(ua)) return 3;
    // iPadOS reports itself as a Mac; only the touch screen tells it apart.
    if (/Macintosh/i.test(ua) && navigator.maxTouchPoints > 1) return 3;
    if (/Android/i.test(ua)) return 4;
    if (/Windows/i.test(ua)) return 0;
    if (/Mac OS X|Macintosh/i.test(ua)) return 1;
    return 2;
  },

  web_language: function () {
    var tag = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    var primary = String(tag).split(/[-_]/)[0].toLowerCase();
    if (primary === 'nb' || primary === 'nn') primary = 'no';
    return allocateUTF8(primary || 'en');
  },

  web_open_url: function (url) {
    var u = UTF8ToString(url);
    // A web address, or a page beside this one (rt::System::is_own_page).
    if (!/^https?:\/\//i.test(u) && !/^[A-Za-z0-9_-][A-Za-z0-9_.-]*\.html$/.test(u)) return;
    window.open(u, '_blank', 'noopener,noreferrer');
  },

  // A message box that does not wait: a note over the page for a few seconds, as plain text.
  web_show_message: function (text) {
    var box = document.createElement('div');
    box.className = 'message';
    box.setAttribute('role', 'status');
    box.textContent = UTF8ToString(text);
    document.body.appendChild(box);
    setTimeout(function () { if (box.parentNode) box.parentNode.removeChild(box); }, 4000);
  },

  // A page shows only in its window, and phones keep screen.width when turned: the
  // game's display is the window's inner size.
  web_display_width: function () { return BW.windowSize().w; },
  web_display_height: function () { return BW.windowSize().h; },
  web_window_width: function () { return BW.windowSize().w; },
  web_window_height: function () { return BW.windowSize().h; },
  web_device_pixel_ratio: function () { return BW.windowSize().dpr; },

  // ---- Canvas -------------------------------------------------------------------
  // The game's own sizing: its drawing buffer here, its CSS size through the game's
  // "set_size" page function, its place here; from the first call on the page's
  // fit below stops for good.
  web_set_canvas_size: function (w, h) {
    BW.gameFits = true;
    if (BW.canvas.width !== w) BW.canvas.width = w;
    if (BW.canvas.height !== h) BW.canvas.height = h;
  },
  web_set_canvas_position: function (left, top) {
    BW.gameFits = true;
    // Called every step on desktop: the style is written only when it changes (and compared
    // with what was written, as reading a style back costs a trip into the browser).
    var l = left + 'px', t = top + 'px', placed = BW.placed;
    if (placed[0] !== l) BW.canvas.style.left = placed[0] = l, BW.placeChanged();
    if (placed[1] !== t) BW.canvas.style.top = placed[1] = t, BW.placeChanged();
  },
  // Drawing-buffer size and CSS position from the canvas's origin (canvasOrigin): 4 doubles.
  web_canvas_rect: function (out) {
    var c = BW.canvas, o = out >> 3, place = BW.placeCache;
    if (!place) {
      var r = c.getBoundingClientRect(), p = BW.canvasOrigin();
      place = BW.placeCache = [r.left - p[0], r.top - p[1]];
    }
    HEAPF64[o] = c.width;
    HEAPF64[o + 1] = c.height;
    HEAPF64[o + 2] = place[0];
    HEAPF64[o + 3] = place[1];
  },
  web_canvas_width: function () { return BW.canvas.width; },
  web_canvas_height: function () { return BW.canvas.height; },

  // Until the game places the canvas itself: fill the window at the game's
  // aspect, centred, with a drawing buffer of whole device pixels.
  web_fit_canvas: function (gameW, gameH) {
    if (BW.gameFits || gameW <= 0 || gameH <= 0) return;
    var win = BW.windowSize(), iw = win.w, ih = win.h, dpr = win.dpr;
    var fit = BW.fitted;
    if (fit[0] === iw && fit[1] === ih && fit[2] === dpr && fit[3] === gameW && fit[4] === gameH) return;
    BW.fitted = [iw, ih, dpr, gameW, gameH];
    var scale = Math.min(iw / gameW, ih / gameH);
    var bw = Math.max(1, Math.round(gameW * scale * dpr)), bh = Math.max(1, Math.round(gameH * scale * dpr));
    var c = BW.canvas;
    c.width = bw;
    c.height = bh;
    c.style.width = (bw / dpr) + 'px';
    c.style.height = (bh / dpr) + 'px';
    c.style.left = BW.placed[0] = Math.floor((iw - bw / dpr) / 2) + 'px';
    c.style.top = BW.placed[1] = Math.floor((ih - bh / dpr) / 2) + 'px';
    BW.placeChanged();
  },

  // ---- Storage ------------------------------------------------------------------
  web_storage_load: function (name) {
    var n = UTF8ToString(name);
    if (!(n in BW.files)) {
      var ls = BW.storage(), text = null;
      try { text = ls ? ls.getItem(BW.storagePrefix + n) : null; } catch (err) {
        console.warn('Could not read "' + n + '":', err && err.message);
      }
      BW.files[n] = text;
    }
    return BW.files[n] === null ? 0 : allocateUTF8(BW.files[n]);
  },
  web_storage_save: function (name, data, size) {
    var n = UTF8ToString(name);
    BW.files[n] = UTF8ToString(data, size);
    BW.writeFile(n);
    return 1;  // the game carries on with the copy in memory either way
  },
  web_storage_remove: function (name) {
    var n = UTF8ToString(name);
    var existed = (n in BW.files) ? BW.files[n] !== null : true;
    BW.files[n] = null;
    BW.writeFile(n);
    return existed ? 1 : 0;
  },

  // ---- Input --------------------------------------------------------------------
  // Copies up to max queued events (4 doubles each) and returns how many.
  web_input_take: function (out, max) {
    var n = Math.min(max, BW.events.length / 4), base = out >> 3;
    for (var i = 0; i < n * 4; i++) HEAPF64[base + i] = BW.events[i];
    BW.events.splice(0, n * 4);
    return n;
  },

  // Four pads, 21 doubles each: connected, 16 buttons, 4 axes.
  web_pads_poll: function (out) {
    if (!BW.padsSeen) return;  // the buffer holds four pads not connected
    var pads = [];
    try { pads = navigator.getGamepads ? navigator.getGamepads() : []; } catch (err) { pads = []; }
    var base = out >> 3;
    for (var i = 0; i < 4; i++) {
      var p = pads && pads[i], o = base + i * 21;
      var on = !!(p && p.connected !== false);
      if (on !== BW.padKnown[i]) {
        BW.padKnown[i] = on;
        BW.push(on ? BW.PAD_CONNECTED : BW.PAD_DISCONNECTED, i);
      }
      HEAPF64[o] = on ? 1 : 0;
      for (var b = 0; b < 16; b++) {
        var btn = on && p.buttons[b];
        HEAPF64[o + 1 + b] = btn && (btn.pressed || btn.value > 0.5) ? 1 : 0;
      }
      for (var x = 0; x < 4; x++) HEAPF64[o + 17 + x] = on && p.axes.length > x ? p.axes[x] : 0;
    }
  },

  // ---- Audio --------------------------------------------------------------------
  web_audio_register: function (sound, pcm, count, offset, total, rate) {
    var a = BW.audio, s = a.sounds[sound];
    if (offset === 0 || !s || !s.filling) {
      s = a.sounds[sound] = { pcm: null, rate: rate, buffer: null, gainNode: null, gain: s ? s.gain : 1,
                              filling: new Float32Array(Math.max(1, total)) };
    }
    s.filling.set(HEAPF32.subarray(pcm >> 2, (pcm >> 2) + count), offset);
    if (offset + count < total) return;
    s.pcm = s.filling;
    s.filling = null;
    if (a.ctx) BW.soundNodes(s);
  },
  web_audio_prepare: function (samples) { return BW.prepareBuffers(samples) ? 1 : 0; },
  web_audio_start: function (voice, sound, loop, rate) {
    var v = { sound: sound, loop: !!loop, rate: rate, src: null };
    BW.audio.voices[voice] = v;
    // A one-shot asked for while sound is not allowed would only play late.
    if (BW.audioRunning() || (loop && BW.audio.ctx)) BW.startVoice(voice, v);
    else if (!loop) delete BW.audio.voices[voice];
  },
  web_audio_stop: function (voice) { BW.stopVoice(voice); },
  web_audio_voice_rate: function (voice, rate) {
    var v = BW.audio.voices[voice];
    if (!v) return;
    v.rate = rate;
    if (v.src) v.src.playbackRate.value = rate;
  },
  web_audio_sound_gain: function (sound, gain) {
    var s = BW.audio.sounds[sound];
    if (!s) BW.audio.sounds[sound] = s = { pcm: null, rate: 44100, buffer: null, gainNode: null, gain: gain };
    s.gain = gain;
    if (s.gainNode) s.gainNode.gain.value = gain;
  },
  web_audio_master: function (gain) {
    BW.audio.masterGain = gain;
    if (BW.audio.master) BW.audio.master.gain.value = gain;
  },
  web_audio_running: function () { return BW.audioRunning() ? 1 : 0; },

  // ---- Page bridge -----------------------------------------------------------------
  web_page_define: function (name, params, body) {
    var n = UTF8ToString(name), p = UTF8ToString(params);
    var names = p.length ? p.split('\n') : [];
    try {
      BW.pageFns[n] = new Function(...names, UTF8ToString(body));
    } catch (err) {
      console.error('Page function "' + n + '" does not compile:', err);
    }
  },
  web_page_call: function (name, args, count) {
    var n = UTF8ToString(name), fn = BW.pageFns[n];
    if (!fn) return 0;
    var list = [];
    for (var i = 0; i < count; i++) list.push(HEAPF64[(args >> 3) + i]);
    var r;
    try { r = fn.apply(null, list); } catch (err) {
      console.error('Page function "' + n + '" failed:', err);
      return 0;
    }
    if (typeof r === 'boolean') return r ? 1 : 0;
    r = Number(r);
    return isFinite(r) ? r : 0;
  },
  web_page_run: function (script) {
    try { (new Function(UTF8ToString(script)))(); } catch (err) {
      console.error('Page script failed:', err);
    }
  },
  web_page_set_value: function (name, value) { BW.pageValues[UTF8ToString(name)] = value; },

  // ---- Portal -----------------------------------------------------------------------
  // The page's portal module (web/portal.js, handed over as Module.portal)
  // answers each break exactly once, later; answers wait here for the poll.
  web_portal_call: function (op) {
    var deliver = function (watched, kind) {
      BW.portalAnswers.push({ op: op, watched: !!watched, kind: String(kind || '') });
    };
    if (Module['portal']) Module['portal'].call(op, deliver);
    else if (op <= 3) setTimeout(function () { deliver(false, op === 0 ? '' : 'RewardedBreak'); }, 0);
  },
  web_portal_take: function () {
    if (!BW.portalAnswers.length) return 0;
    var text = JSON.stringify(BW.portalAnswers);
    BW.portalAnswers = [];
    return allocateUTF8(text);
  },

  // ---- Images ------------------------------------------------------------------------
  // Uploads a PNG or WebP into the top-left corner of an existing texture: the page's
  // early decode of that pack entry (Module.images: the loader's decoded pixels, or
  // an ImageBitmap) when there is one, else a decode of the bytes now. State: web_image_state.
  web_image_upload: function (texture, name, data, size) {
    var bytes = HEAPU8.slice(data, data + size);
    var n = UTF8ToString(name), early = Module['images'] && Module['images'][n];
    if (early) delete Module['images'][n];  // used once, then closed
    BW.images[texture] = 0;
    var decoded = early ? early.catch(function () { return BW.decodeImage(bytes); }) : BW.decodeImage(bytes);
    decoded.then(function (img) {
      var gl = GLctx, tex = GL.textures[texture];
      if (!gl || !tex) { BW.images[texture] = -1; return; }
      gl.bindTexture(gl.TEXTURE_2D, tex);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
      if (img.pixels) gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, img.width, img.height, gl.RGBA, gl.UNSIGNED_BYTE, img.pixels);
      else gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, gl.RGBA, gl.UNSIGNED_BYTE, img);
      gl.bindTexture(gl.TEXTURE_2D, null);
      if (img.close) img.close();
      BW.images[texture] = 1;
    }, function (err) {
      console.error('Atlas page could not be decoded:', err);
      BW.images[texture] = -1;
    });
  },
  web_image_state: function (texture) { var s = BW.images[texture]; return s === undefined ? -1 : s; },

  // ---- Page hand-off -------------------------------------------------------------------
  // Tells the page that the first frame is on the canvas (it drops its loading screen).
  web_first_frame: function () {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  },
};

autoAddDeps(LibraryBrixoWeb, '$BW');
mergeInto(LibraryManager.library, LibraryBrixoWeb);
