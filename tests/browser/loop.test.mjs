// The frame loop: the runtime steps at the room speed in real time, and after
// a long pause (a hidden tab, a stalled page) it catches up only a few steps.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useBrowser, waitForRoom } from './harness.mjs';

const env = useBrowser();

test('steps follow real time at 60 a second', async () => {
  await env.withGame({}, async ({ page }) => {
    await waitForRoom(page);
    const [steps, ms] = await page.evaluate(() => new Promise((resolve) => {
      const f0 = window.brixo_test.state().frame, t0 = performance.now();
      setTimeout(() => resolve([window.brixo_test.state().frame - f0, performance.now() - t0]), 2000);
    }));
    const expected = ms * 60 / 1000;
    assert.ok(Math.abs(steps - expected) <= expected * 0.1 + 2, `${steps} steps in ${ms.toFixed(0)} ms`);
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
