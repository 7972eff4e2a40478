// Touch: a finger on a virtual key holds its key until it lifts; touches are
// counted as touch points, and tapping twice never acts as a right click.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { canvasBox, probe, roomToPage, useBrowser, waitForRoom, waitForState } from './harness.mjs';

const env = useBrowser();

// Runs `body({ page, touch })` on a touch device once the room runs; `touch`
// sends raw touch events through the DevTools protocol.
function withTouch(viewport, body) {
  return env.withGame({ viewport, hasTouch: true, isMobile: true }, async ({ page, context }) => {
    await waitForRoom(page);
    const cdp = await context.newCDPSession(page);
    await body({ page, touch: (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points }) });
  });
}

test('a touch on a virtual key holds its key until the finger lifts', async () => {
  await withTouch({ width: 900, height: 540 }, async ({ page, touch }) => {
    const box = await canvasBox(page);
    const key = roomToPage(box, 1080, 600);  // inside the virtual key, overlay coordinates
    await touch('touchStart', [{ x: key.x, y: key.y, id: 1 }]);
    let s = await waitForState(page, (st) => probe(st).virtual_held);
    assert.equal(probe(s).touches_held, 1);
    // Held across many steps, not just pressed once.
    await page.waitForTimeout(300);
    s = await waitForState(page, () => true);
    assert.equal(probe(s).virtual_held, true);
    assert.equal(probe(s).last_key, 86, 'the key went down as V');

    // A second finger elsewhere: two touch points, the key still held.
    const other = roomToPage(box, 300, 300);
    await touch('touchStart', [{ x: key.x, y: key.y, id: 1 }, { x: other.x, y: other.y, id: 2 }]);
    s = await waitForState(page, (st) => probe(st).touches_held === 2);
    assert.equal(probe(s).virtual_held, true);
    await touch('touchEnd', [{ x: key.x, y: key.y, id: 1 }]);
    s = await waitForState(page, (st) => !probe(st).virtual_held);
    assert.equal(probe(s).touches_held, 1);
    await touch('touchEnd', []);
    s = await waitForState(page, (st) => probe(st).touches_held === 0);
  });
});

test('a double tap is two presses, never a right click', async () => {
  await withTouch({ width: 1200, height: 720 }, async ({ page, touch }) => {
    const p = roomToPage(await canvasBox(page), 300, 300);
    for (let i = 1; i <= 2; ++i) {
      await touch('touchStart', [{ x: p.x, y: p.y, id: 1 }]);
      await page.waitForTimeout(30);
      await touch('touchEnd', []);
      await waitForState(page, (st) => probe(st).left_presses === i);
    }
    const s = await waitForState(page, (st) => probe(st).left_presses === 2);
    assert.equal(probe(s).right_presses, 0);
    assert.ok(Math.abs(probe(s).press_x - 300) <= 1 && Math.abs(probe(s).press_y - 300) <= 1);
    await page.waitForTimeout(300);
    assert.equal(probe(await waitForState(page, () => true)).right_presses, 0);
  });
});
