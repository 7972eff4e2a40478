// The canvas: it keeps the game's aspect in any window, follows resizes, and
// at a device pixel ratio of 2 has a drawing buffer of device pixels, so
// edges fall on whole device pixels instead of being smeared by scaling.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { canvasBox, near, screenshot, useBrowser, waitForRoom, waitForState } from './harness.mjs';

const env = useBrowser();

function assertFit(box, windowW, windowH, dpr) {
  const scale = Math.min(windowW / 1200, windowH / 720);
  assert.ok(Math.abs(box.width - 1200 * scale) <= 1, `width ${box.width} in ${windowW}x${windowH}`);
  assert.ok(Math.abs(box.height - 720 * scale) <= 1, `height ${box.height} in ${windowW}x${windowH}`);
  assert.ok(Math.abs(box.width / box.height - 1200 / 720) < 0.01, 'aspect');
  assert.ok(Math.abs(box.left - (windowW - box.width) / 2) <= 1, 'centred across: ' + box.left);
  assert.ok(Math.abs(box.top - (windowH - box.height) / 2) <= 1, 'centred down: ' + box.top);
  assert.equal(box.bufferWidth, Math.round(box.width * dpr), 'buffer width in device pixels');
  assert.equal(box.bufferHeight, Math.round(box.height * dpr), 'buffer height in device pixels');
}

test('the canvas keeps its aspect, centred, when the window is resized', async () => {
  await env.withGame({ viewport: { width: 1000, height: 800 } }, async ({ page }) => {
    await waitForRoom(page);
    assertFit(await canvasBox(page), 1000, 800, 1);
    for (const [w, h] of [[1600, 600], [500, 900], [1200, 720]]) {
      await page.setViewportSize({ width: w, height: h });
      const s = await waitForState(page, () => true);
      await waitForState(page, (st) => st.frame > s.frame + 2);
      assertFit(await canvasBox(page), w, h, 1);
    }
  });
});

test('at a device pixel ratio of 2 the canvas draws in device pixels', async () => {
  await env.withGame({ viewport: { width: 600, height: 400 }, deviceScaleFactor: 2 }, async ({ page }) => {
    await waitForRoom(page);
    const box = await canvasBox(page);
    assertFit(box, 600, 400, 2);
    assert.equal(box.bufferWidth, 1200);
    // The red rectangle covers room x 100..299: in device pixels exactly that,
    // below the canvas' top at 2 x 20 px. A sharp edge: no mixed pixel between.
    const shot = await screenshot(page);
    const top = box.top * 2;
    assert.ok(near(shot.pixel(99, top + 200), [32, 32, 32]), 'left of the edge ' + shot.pixel(99, top + 200));
    assert.ok(near(shot.pixel(100, top + 200), [255, 0, 0]), 'right of the edge ' + shot.pixel(100, top + 200));
    assert.ok(near(shot.pixel(299, top + 200), [255, 0, 0]), 'inside the far edge ' + shot.pixel(299, top + 200));
    assert.ok(near(shot.pixel(300, top + 200), [32, 32, 32]), 'past the far edge ' + shot.pixel(300, top + 200));
    assert.ok(near(shot.pixel(200, top + 99), [32, 32, 32]), 'above ' + shot.pixel(200, top + 99));
    assert.ok(near(shot.pixel(200, top + 100), [255, 0, 0]), 'top row ' + shot.pixel(200, top + 100));
  });
});

test('after the browser loses and restores the WebGL context the room draws again', async () => {
  await env.withGame({}, async ({ page }) => {
    await waitForRoom(page);
    await page.evaluate(() => new Promise((resolve) => {
      const c = document.getElementById('canvas');
      const lose = c.getContext('webgl').getExtension('WEBGL_lose_context');
      c.addEventListener('webglcontextlost', () => setTimeout(() => lose.restoreContext(), 200), { once: true });
      c.addEventListener('webglcontextrestored', () => resolve(), { once: true });
      lose.loseContext();
    }));
    const s = await waitForState(page, (st) => st.log.some((l) => l.includes('restored')));
    await waitForState(page, (st) => st.frame > s.frame + 10);
    const box = await canvasBox(page);
    const shot = await screenshot(page);
    const at = (x, y) => shot.pixel(box.left + x * box.width / 1200, box.top + y * box.height / 720);
    assert.ok(near(at(200, 200), [255, 0, 0]), 'red rectangle ' + at(200, 200));
    assert.ok(near(at(20, 20), [32, 32, 32]), 'background ' + at(20, 20));
    assert.ok(!near(at(1064, 214), [32, 32, 32], 20), 'brick sprite from a reloaded page ' + at(1064, 214));
  });
});
