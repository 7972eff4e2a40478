// Browser benchmark of the web build (build/web/dist), in Debian's chromium:
//   transfer     game.js + game.wasm + game.pak as a server would send them (gzip -9)
//   first frame  navigation start to the first frame on the canvas (median of cold loads)
//   frame time   CPU ms of step + draw per frame, averaged over 600 frames of a busy test room
//   draw calls   per frame, in the busy room and in the game's own rooms
// Run: benchmarks/web/run.sh (builds first), or node benchmarks/web/bench.mjs on a build.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { dist, launch, openGame, startServer, state, stats, waitForState } from '../../tests/browser/harness.mjs';

const k_cold_loads = 5;
const k_frames = 600;
const k_goal = { transfer_mb: 1.5, first_frame_ms: 1000, frame_ms: 1, draw_calls: 8 };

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

async function firstFrame(browser, url, query) {
  const times = [];
  for (let i = 0; i < k_cold_loads; ++i) {
    const { page, context } = await openGame(browser, url, { query });
    await page.waitForFunction(() => performance.getEntriesByName('brixo-first-frame').length > 0, null,
      { timeout: 30000 });
    times.push(await page.evaluate(() => performance.getEntriesByName('brixo-first-frame')[0].startTime));
    await context.close();
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

async function roomTiming(browser, url, room) {
  const { page, context, errors } = await openGame(browser, url, { query: `?test=1&room=${room}` });
  try {
    const start = await waitForState(page, (s) => s.frame > 0, 30000);
    if (start.room !== room) return null;
    // Let the room settle, then time a full window of frames.
    const begin = (await stats(page)).frames;
    await page.waitForFunction((n) => window.brixo_test.stats().frames >= n, begin + k_frames + 60,
      { timeout: 120000, polling: 200 });
    const s = await stats(page);
    const st = await state(page);
    return { frame_ms: s.frame_ms, present_ms: s.present_ms, draw_calls: s.draw_calls, instances: st.instances.length, errors };
  } finally {
    await context.close();
  }
}

const t = transfer();
const server = await startServer();
const browser = await launch();
try {
  const first = await firstFrame(browser, server.url, '');
  const busy = await roomTiming(browser, server.url, 'browser_busy');
  const rooms = {};
  for (const room of ['rm_press', 'menu', 'hd_tutorial', 'hd_level']) rooms[room] = await roomTiming(browser, server.url, room);

  const mb = t.sent / 1e6;
  console.log('Super Brixo web build benchmark (' + dist + ')');
  console.log(`transfer:     ${mb.toFixed(3)} MB compressed (${(t.raw / 1e6).toFixed(3)} MB raw; ${t.rows.join(', ')})  goal < ${k_goal.transfer_mb} MB`);
  console.log(`first frame:  ${first.toFixed(0)} ms from navigation (median of ${k_cold_loads} loads)  goal < ${k_goal.first_frame_ms} ms`);
  console.log(`busy room:    ${busy.frame_ms.toFixed(3)} ms CPU per frame (step + draw, mean of ${k_frames} frames, ${busy.instances} instances; ${busy.present_ms.toFixed(3)} ms of it in the renderer), ${busy.draw_calls} draw calls  goal < ${k_goal.frame_ms} ms, <= ${k_goal.draw_calls} calls`);
  for (const [room, r] of Object.entries(rooms)) {
    if (!r) console.log(`${(room + ':').padEnd(13)} not in this build`);
    else console.log(`${(room + ':').padEnd(13)} ${r.frame_ms.toFixed(3)} ms CPU per frame (${r.present_ms.toFixed(3)} ms renderer), ${r.draw_calls} draw calls, ${r.instances} instances`);
  }
} finally {
  await browser.close();
  await server.close();
}
