// Browser benchmark of the web build (BRIXO_DIST, default build/web/dist), in Debian's chromium.
// One table, every figure beside its goal:
//   rooms        every room of assets/rooms/ (listed now, so new rooms join) and the busy test room:
//                CPU ms of step + draw per frame, median and 99th percentile over 600 frames, the
//                renderer's part of it, draw calls, instances, and the peak of the program's heap
//   transfer     game.js + game.wasm + game.pak as a server would send them (gzip -9; the pack as it is)
//   first frame  navigation to the first frame on the canvas: in a browser that is running already
//                (median of fresh tabs) and as the first page of a newly started browser
// Run: benchmarks/web/run.sh (builds first), or node benchmarks/web/bench.mjs [ROOM ...] on a build;
// naming rooms times only those (and skips the first-frame loads).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { dist, launch, openGame, startServer, state, stats, waitForState } from '../../tests/browser/harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const k_rooms_dir = path.join(here, '../../assets/rooms');
const k_busy_room = 'browser_busy';
const k_frames = 600;
const k_settle_frames = 30;
const k_running_loads = 5;
const k_new_browser_loads = 3;
const k_goal = {
  busy_frame_ms: 0.5, level_frame_ms: 0.3, level_draw_calls: 4, heap_mb: 48, transfer_mb: 1.0,
  first_frame_running_ms: 400, first_frame_new_ms: 800,
};

const mb = (bytes) => bytes / (1024 * 1024);
const isLevel = (room) => room.startsWith('hd_');

function transfer() {
  let raw = 0, sent = 0;
  const rows = [];
  for (const f of ['game.js', 'game.wasm', 'game.pak']) {
    const body = fs.readFileSync(path.join(dist, f));
    const gz = zlib.gzipSync(body, { level: 9 }).length;
    // The pack is gzip already: a server sends it as it is.
    const bytes = f.endsWith('.pak') ? Math.min(gz, body.length) : gz;
    raw += body.length;
    sent += bytes;
    rows.push(`${f} ${(body.length / 1024).toFixed(0)} KB -> ${(bytes / 1024).toFixed(0)} KB`);
  }
  return { raw, sent, rows };
}

// The build served cross-origin isolated: only such a page reads its clock to 5 µs (else 100 µs, too
// coarse for frames of a few tenths of a millisecond). The first-frame loads use the tests' plain server.
const k_isolated = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

const median = (values) => {
  const v = values.slice().sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
};

async function firstFrameOf(browser, url) {
  const { page, context } = await openGame(browser, url, { query: '' });
  try {
    await page.waitForFunction(() => performance.getEntriesByName('brixo-first-frame').length > 0, null,
      { timeout: 30000 });
    return await page.evaluate(() => performance.getEntriesByName('brixo-first-frame')[0].startTime);
  } finally {
    await context.close();
  }
}

// A fresh tab (own context: nothing cached) of a browser that has shown the game once already.
async function firstFrameRunning(url) {
  const browser = await launch();
  try {
    await firstFrameOf(browser, url);
    const times = [];
    for (let i = 0; i < k_running_loads; ++i) times.push(await firstFrameOf(browser, url));
    return median(times);
  } finally {
    await browser.close();
  }
}

async function firstFrameNewBrowser(url) {
  const times = [];
  for (let i = 0; i < k_new_browser_loads; ++i) {
    const browser = await launch();
    try {
      times.push(await firstFrameOf(browser, url));
    } finally {
      await browser.close();
    }
  }
  return median(times);
}

async function roomTiming(browser, url, room) {
  const { page, context, errors } = await openGame(browser, url, { query: `?test=1&room=${room}` });
  try {
    const start = await waitForState(page, (s) => s.frame > 0, 30000);
    // A room the build lacks is not started; one that moves on at once (the boot room) is timed
    // where it leads.
    if (start.log.some((m) => m.includes(`no room "${room}"`))) return { missing: true };
    if (!(await page.evaluate(() => crossOriginIsolated))) throw new Error('the timing page is not cross-origin isolated');
    // Let the room settle, then time a full window of frames.
    const begin = (await stats(page)).frames;
    await page.waitForFunction((n) => window.brixo_test.stats().frames >= n, begin + k_settle_frames + k_frames,
      { timeout: 120000, polling: 200 });
    const s = await stats(page);
    const st = await state(page);
    return { ...s, instances: st.instances.length, ended_in: st.room, errors };
  } finally {
    await context.close();
  }
}

function rooms() {
  const named = process.argv.slice(2).filter((a) => !a.startsWith('-'));
  if (named.length) return named;
  const files = fs.readdirSync(k_rooms_dir).filter((n) => n.endsWith('.tmj')).map((n) => n.slice(0, -4)).sort();
  return [k_busy_room, ...files];
}

// ---- The table ----------------------------------------------------------------

const verdict = (value, goal, atMost = true) => (value <= goal || !atMost ? 'ok' : 'OVER');

function roomGoal(room) {
  if (room === k_busy_room) return { frame: k_goal.busy_frame_ms, calls: null };
  if (isLevel(room)) return { frame: k_goal.level_frame_ms, calls: k_goal.level_draw_calls };
  return { frame: null, calls: null };
}

function roomRow(room, r) {
  const cells = [room.padEnd(16)];
  if (r.missing) return cells[0] + ' not in this build';
  const g = roomGoal(room);
  const frameOk = g.frame === null ? '' : ` ${verdict(r.frame_median_ms, g.frame)}`;
  const callsOk = g.calls === null ? '' : ` ${verdict(r.draw_calls, g.calls)}`;
  const share = r.frame_median_ms > 0 ? (100 * r.present_median_ms) / r.frame_median_ms : 0;
  const heap = mb(r.heap_peak_bytes);
  cells.push(
    `${r.frame_median_ms.toFixed(3).padStart(7)} ${r.frame_p99_ms.toFixed(3).padStart(7)}` +
      `  ${(g.frame === null ? '-' : g.frame.toFixed(1)).padStart(4)}${frameOk.padEnd(5)}`,
    `${r.present_median_ms.toFixed(3).padStart(7)} ${share.toFixed(0).padStart(3)}%`,
    `${String(r.draw_calls).padStart(5)}  ${(g.calls === null ? '-' : String(g.calls)).padStart(2)}${callsOk.padEnd(5)}`,
    `${String(r.instances).padStart(5)}`,
    `${heap.toFixed(1).padStart(6)} ${mb(r.memory_bytes).toFixed(0).padStart(4)}  ${k_goal.heap_mb} ${verdict(heap, k_goal.heap_mb)}`,
  );
  let row = cells.join(' | ');
  if (r.ended_in !== room) row += `  (now in ${r.ended_in})`;
  if (r.errors.length) row += `  (${r.errors.length} page errors: ${r.errors[0]})`;
  return row;
}

const t = transfer();
const server = await startServer();
const timed = await startServer(k_isolated);
const timeOnly = process.argv.slice(2).some((a) => !a.startsWith('-'));
try {
  const results = [];
  const browser = await launch();
  try {
    for (const room of rooms()) results.push([room, await roomTiming(browser, timed.url, room)]);
  } finally {
    await browser.close();
  }
  const running = timeOnly ? null : await firstFrameRunning(server.url);
  const fresh = timeOnly ? null : await firstFrameNewBrowser(server.url);

  console.log('Super Brixo web build benchmark (' + dist + ')');
  console.log(`CPU ms per frame: step + draw over ${k_frames} frames; heap: the program's peak, MB (wasm memory, MB)`);
  console.log(['room'.padEnd(16), ' median     p99  goal     ', 'renderer     ', 'calls goal    ', 'inst.',
    '  heap  mem  goal   '].join(' | '));
  for (const [room, r] of results) console.log(roomRow(room, r));
  const sent = t.sent / 1e6;
  console.log(`transfer          ${sent.toFixed(3)} MB compressed  goal ${k_goal.transfer_mb} MB ${verdict(sent, k_goal.transfer_mb)}` +
    `  (${(t.raw / 1e6).toFixed(3)} MB raw; ${t.rows.join(', ')})`);
  if (running !== null) {
    console.log(`first frame       ${(running / 1000).toFixed(3)} s in a running browser  goal ${k_goal.first_frame_running_ms / 1000} s ` +
      `${verdict(running, k_goal.first_frame_running_ms)}  (median of ${k_running_loads} fresh tabs)`);
    console.log(`first frame       ${(fresh / 1000).toFixed(3)} s as a new browser's first page  goal ${k_goal.first_frame_new_ms / 1000} s ` +
      `${verdict(fresh, k_goal.first_frame_new_ms)}  (median of ${k_new_browser_loads} starts)`);
  }
} finally {
  await server.close();
  await timed.close();
}
