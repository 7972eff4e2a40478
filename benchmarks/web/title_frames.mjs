// Longest animation frames of the web build's first seconds on the title screen, where the
// sounds are made: every requestAnimationFrame callback of the page is timed (CPU ms inside it),
// so work the game does after its own frame timing (sound synthesis) is counted too.
// Run: node benchmarks/web/title_frames.mjs (BRIXO_DIST picks the build, default build/web/dist).
import { dist, launch, openGame, startServer, stats } from '../../tests/browser/harness.mjs';

const k_seconds = 6;
const k_loads = 3;

// Wraps requestAnimationFrame before any page script runs.
const timeFrames = () => {
  const raf = window.requestAnimationFrame.bind(window);
  window.__frame_ms = [];
  window.requestAnimationFrame = (cb) => raf((t) => {
    const begin = performance.now();
    try { cb(t); } finally { window.__frame_ms.push(performance.now() - begin); }
  });
};

const server = await startServer();
const browser = await launch();
try {
  console.log(`title screen frames (${dist}), first ${k_seconds} s after load, ${k_loads} loads`);
  for (let load = 0; load < k_loads; ++load) {
    const { page, context } = await openGame(browser, server.url, { query: '?test=1&room=rm_press', init: timeFrames });
    await page.waitForFunction(() => window.brixo_test && (window.brixo_test.stats() || {}).frames > 0, null, { timeout: 30000 });
    await page.waitForTimeout(k_seconds * 1000);
    const ms = await page.evaluate(() => window.__frame_ms.slice());
    const s = await stats(page);
    await context.close();
    const sorted = ms.slice().sort((a, b) => b - a);
    console.log(`load ${load + 1}: ${ms.length} frames, longest ${sorted.slice(0, 5).map((x) => x.toFixed(1)).join(', ')} ms;` +
                ` over 2 ms: ${ms.filter((x) => x > 2).length}; game step+draw mean ${s.frame_ms.toFixed(3)} ms`);
  }
} finally {
  await browser.close();
  await server.close();
}
