// Shared set-up of the browser tests: a static server over the web build on a
// free localhost port, Debian's chromium driven by playwright-core, the test
// page's state query, and a PNG reader for looking at the canvas' pixels.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const dist = path.resolve(process.env.BRIXO_DIST || path.join(here, '../../build/web/dist'));
const chromiumPath = process.env.BRIXO_CHROMIUM || '/usr/bin/chromium';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.pak': 'application/octet-stream',
};

// Serves the build folder on 127.0.0.1 and an OS-chosen port, with `headers` on every file.
export async function startServer(headers = {}) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dist, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dist + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Content-Length': body.length, 'Cache-Control': 'no-store', ...headers });
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

export async function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath, args, headless: true });
}

// A save that has accepted the terms: the start-up room goes straight on.
export const k_accepted_save = '[save1]\ngdpr=0\n';

// Opens the game page in a fresh context; collects console errors and page errors.
export async function openGame(browser, url, options = {}) {
  const context = await browser.newContext({
    viewport: options.viewport || { width: 1200, height: 720 },
    deviceScaleFactor: options.deviceScaleFactor || 1,
    hasTouch: !!options.hasTouch,
    isMobile: !!options.isMobile,
    ...(options.userAgent ? { userAgent: options.userAgent } : {}),
    ...(options.locale ? { locale: options.locale } : {}),
  });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  // A save to start from, stored before the game loads unless the page already holds one
  // (a reload keeps what the game wrote).
  if (options.save !== undefined)
    await page.addInitScript((text) => {
      if (localStorage.getItem('super_brixo/gamedata.ini') === null) localStorage.setItem('super_brixo/gamedata.ini', text);
    }, options.save);
  if (options.init) await page.addInitScript(options.init);
  if (options.route) await options.route(page);
  await page.goto(url + (options.query === undefined ? '?test=1' : options.query));
  return { context, page, errors };
}

// One server and one chromium for a whole test file, started before its first
// test and shut after its last (node:test hooks). `server` and `browser` are
// set once the hooks have run; `withGame` opens a page on them.
export function useBrowser() {
  const env = {
    server: null,
    browser: null,
    withGame: (options, body) => withGame(env.browser, env.server.url, options, body),
  };
  before(async () => {
    env.server = await startServer();
    env.browser = await launch();
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.close();
  });
  return env;
}

// Opens the game page (openGame's options), runs `body({ context, page, errors })`,
// then asserts nothing was logged as an error, unless `options.allowErrors`; the
// context is closed whether the body passed or threw.
export async function withGame(browser, url, options, body) {
  const game = await openGame(browser, url, options);
  try {
    await body(game);
    if (!options.allowErrors) assert.deepEqual(game.errors, []);
  } finally {
    await game.context.close();
  }
}

export async function state(page) {
  return page.evaluate(() => (window.brixo_test ? window.brixo_test.state() : null));
}

export async function stats(page) {
  return page.evaluate(() => (window.brixo_test ? window.brixo_test.stats() : null));
}

// Polls the state query until `test(state)` holds; returns that state.
export async function waitForState(page, test, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last && test(last)) return last;
    await page.waitForTimeout(30);
  }
  throw new Error('state never matched; last state: ' + JSON.stringify(last));
}

// Runs `n` frames of a manual-stepping game (?manual=1).
export const step = (page, n) => page.evaluate((count) => window.brixo_test.step(count), n);

// Steps one frame at a time until `test(state)` holds (at most `limit` frames); returns that state.
export async function stepUntil(page, test, what, limit = 600) {
  await waitForState(page, (s) => s.frame >= 0);
  for (let n = 0; n < limit; n++) {
    const s = await state(page);
    if (s && test(s)) return s;
    await step(page, 1);
  }
  throw new Error('never reached: ' + what + '; room ' + (await state(page)).room);
}

// A key pressed for one frame and released in the next.
export async function tap(page, key) {
  await page.keyboard.down(key);
  await step(page, 1);
  await page.keyboard.up(key);
  await step(page, 1);
}

// From the boot room (?room=rm_boot) to the title, once it shows its start text; returns that state.
export async function toTitle(page) {
  await waitForState(page, (s) => s.frame > 0);
  return stepUntil(page, (s) => s.room === 'rm_press' && first(s, 'StartText'), 'the title');
}

// From the boot room past the title: its start text shown and settled, then a press of Enter, or,
// given `touch` (a CDP Input.dispatchTouchEvent sender), a tap on the screen.
export async function startFromTitle(page, touch = null) {
  await toTitle(page);
  await step(page, 30);
  if (touch) {
    await touch('touchStart', [{ x: 400, y: 200, id: 1 }]);
    await step(page, 2);
    await touch('touchEnd', []);
  } else {
    await page.keyboard.down('Enter');
    await step(page, 1);
    await page.keyboard.up('Enter');
  }
}

// The room is up; the shop's first-visit notice that every menu room opens on this save is answered with
// `answer` and gone; returns the state then.
export async function openLevelSelect(page, answer) {
  await waitForState(page, (s) => s.room === 'level_select' && s.frame > 0);
  let s = await stepUntil(page, (st) => all(st, 'accept').length === 1, 'the shop notice');
  assert.deepEqual(s.log, [], 'the room loads without a problem');
  await step(page, 30);
  await answer();
  return stepUntil(page, (st) => all(st, 'question').length === 0, 'the notice gone');
}

// A left click at a point of a 1200 x 720 room shown whole, one frame down and one up.
export async function clickRoom(page, x, y) {
  const p = roomToPage(await canvasBox(page), x, y);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await step(page, 1);
  await page.mouse.up();
  await step(page, 1);
}

// A page init (options.init) that stands four pad slots in for the browser's gamepads:
// window.fakePads, and window.makePad() for a connected standard pad with nothing pressed.
// As a browser does, a pad put in a slot fires "gamepadconnected" and one taken out "gamepaddisconnected".
export function fakePads() {
  const slots = [null, null, null, null];
  window.fakePads = new Proxy(slots, {
    set(target, key, value) {
      const was = target[key];
      target[key] = value;
      if (/^[0-3]$/.test(String(key)) && !was !== !value)
        window.dispatchEvent(new Event(value ? 'gamepadconnected' : 'gamepaddisconnected'));
      return true;
    },
  });
  navigator.getGamepads = () => slots;
  window.makePad = () => ({
    connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
  });
}

// The instances of a kind in a state, and the first of them.
export const all = (s, kind) => s.instances.filter((i) => i.kind === kind);
export const first = (s, kind) => s.instances.find((i) => i.kind === kind);

// A number the save file holds in a state's save text, or undefined.
export function saved(s, key) {
  const m = new RegExp('^"?' + key + '"?\\s*=\\s*"?(-?[\\d.]+)', 'm').exec(s.save || '');
  return m ? Number(m[1]) : undefined;
}

export function probe(s) {
  return s.instances.find((i) => i.kind === 'browser_probe');
}

// Waits until the test room runs, then a few frames more so it has drawn.
export async function waitForRoom(page, room = 'browser_test') {
  const first = await waitForState(page, (s) => s.room === room && s.frame > 0);
  return waitForState(page, (s) => s.frame >= first.frame + 3);
}

// The canvas' place in the page (CSS px) and its drawing-buffer size.
export async function canvasBox(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, bufferWidth: c.width, bufferHeight: c.height };
  });
}

// Page position (CSS px) of a point of the 1200 x 720 test room.
export function roomToPage(box, x, y, roomW = 1200, roomH = 720) {
  return { x: box.left + (x / roomW) * box.width, y: box.top + (y / roomH) * box.height };
}

// ---- PNG --------------------------------------------------------------------

// Decodes an 8-bit RGB or RGBA PNG (what screenshots are) into { width, height, pixel(x, y) }.
export function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, colourType = 0;
  const idat = [];
  while (pos < buffer.length) {
    const len = buffer.readUInt32BE(pos), type = buffer.toString('latin1', pos + 4, pos + 8);
    const data = buffer.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8) throw new Error('only 8-bit PNGs');
      colourType = data[9];
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    pos += 12 + len;
  }
  const channels = colourType === 6 ? 4 : colourType === 2 ? 3 : 0;
  if (!channels) throw new Error('only RGB and RGBA PNGs');
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[y * stride + i - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? out[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + i] = v & 255;
    }
  }
  return {
    width, height,
    pixel(x, y) {
      const o = Math.round(y) * stride + Math.round(x) * channels;
      return [out[o], out[o + 1], out[o + 2]];
    },
  };
}

// Screenshot of the whole page as decoded pixels (device pixels).
export async function screenshot(page) {
  return decodePng(await page.screenshot({ type: 'png' }));
}

// Where the tests keep the screenshots worth a look: BRIXO_SCREENSHOTS, or the system's temp folder.
export const shots = process.env.BRIXO_SCREENSHOTS || os.tmpdir();

// Screenshot stored under `name` in `shots` and decoded; `at(x, y)` reads the colour at a point of a
// 1200 x 720 room shown whole.
export async function shoot(page, name) {
  const file = path.join(shots, name);
  const png = decodePng(await page.screenshot({ type: 'png', path: file }));
  const box = await canvasBox(page);
  return { file, at: (x, y) => { const p = roomToPage(box, x, y); return png.pixel(p.x, p.y); } };
}

export function near(actual, expected, tolerance = 6) {
  return actual.every((v, i) => Math.abs(v - expected[i]) <= tolerance);
}

// The page's key names for the game's key codes (the runner's timelines name keys by code).
const k_key_names = { 37: 'ArrowLeft', 38: 'ArrowUp', 39: 'ArrowRight', 40: 'ArrowDown', 13: 'Enter', 32: 'Space' };
export function keyName(code) {
  if (k_key_names[code]) return k_key_names[code];
  if (code >= 65 && code <= 90) return 'Key' + String.fromCharCode(code);
  if (code >= 48 && code <= 57) return 'Digit' + String.fromCharCode(code);
  throw new Error('no page key for key code ' + code);
}

// A headless runner timeline ("FRAME ACTION ARGS" a line, '#' comments) as key
// events in frame order: { frame, down, key }. Only the keyboard's actions are played here.
export function keyTimeline(text) {
  const events = [];
  text.split(/\r?\n/).forEach((raw, i) => {
    const words = raw.replace(/#.*/, '').trim().split(/\s+/).filter((w) => w);
    if (!words.length) return;
    const [frame, action, code] = [Number(words[0]), words[1], Number(words[2])];
    const where = 'timeline line ' + (i + 1) + ': ' + raw;
    assert.ok(['key_down', 'key_up', 'key_tap'].includes(action), 'not a key action, ' + where);
    assert.ok(Number.isInteger(frame) && frame >= 0 && Number.isInteger(code), where);
    const key = keyName(code);
    if (action !== 'key_up') events.push({ frame, down: true, key });
    if (action !== 'key_down') events.push({ frame: action === 'key_tap' ? frame + 1 : frame, down: false, key });
  });
  return events.sort((a, b) => a.frame - b.frame);  // stable: a frame's events keep the file's order
}

// Plays a timeline file's keys on the current room, its frame 0 being the next step: over `frames`
// steps, or up to and including the frame of its last event. The state then.
export async function playTimeline(page, file, frames = null) {
  const timeline = keyTimeline(fs.readFileSync(file, 'utf8'));
  const end = frames ?? (timeline.length ? timeline[timeline.length - 1].frame + 1 : 0);
  const marks = [...new Set([end, ...timeline.map((e) => e.frame)])].filter((f) => f <= end).sort((a, b) => a - b);
  let frame = 0;
  for (const mark of marks) {
    if (mark > frame) {
      await step(page, mark - frame);
      frame = mark;
    }
    if (frame === end) break;
    for (const e of timeline)
      if (e.frame === frame) await (e.down ? page.keyboard.down(e.key) : page.keyboard.up(e.key));
  }
  return state(page);
}
