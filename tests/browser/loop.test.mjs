// The frame loop: the runtime steps at the room speed in real time, and after
// a long pause (a hidden tab, a stalled page) it catches up only a few steps.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useBrowser, waitForRoom } from './harness.mjs';

const env = useBrowser();

test('steps follow real time at 60 a second', async () => {
  await env.withGame({}, async ({ page }) => {
    await waitForRoom(page);
    const [steps, ms, frames] = await page.evaluate(() => new Promise((resolve) => {
      const f0 = window.brixo_test.state().frame, t0 = performance.now();
      let frames = 0;
      const count = () => { frames += 1; requestAnimationFrame(count); };
      requestAnimationFrame(count);
      setTimeout(() => resolve([window.brixo_test.state().frame - f0, performance.now() - t0, frames]), 2000);
    }));
    // A loaded machine may give fewer display frames than real time needs; each catches up at most
    // four steps (the runtime's cap), so that is all real time can ask of it then.
    const expected = Math.min(ms * 60 / 1000, frames * 4);
    assert.ok(Math.abs(steps - expected) <= expected * 0.1 + 2,
      `${steps} steps in ${ms.toFixed(0)} ms over ${frames} display frames`);
  });
});

test('after a two-second stall the game takes a few steps, not two seconds of them', async () => {
  await env.withGame({}, async ({ page }) => {
    await waitForRoom(page);
    const jump = await page.evaluate(() => new Promise((resolve) => {
      requestAnimationFrame(() => {
        const before = window.brixo_test.state().frame;
        const t = performance.now();
        while (performance.now() - t < 2000) { /* the page hangs */ }
        // The game's frame callback runs before this one in the next frame.
        requestAnimationFrame(() => resolve(window.brixo_test.state().frame - before));
      });
    }));
    assert.ok(jump >= 1 && jump <= 5, `${jump} steps after the stall`);
  });
});
