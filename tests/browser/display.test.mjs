// The canvas: on a test page without the game's display controller the page
// itself keeps it at the game's aspect in any window, follows resizes, and at a
// device pixel ratio of 2 gives it a drawing buffer of device pixels, so edges
// fall on whole device pixels instead of being smeared by scaling. From the
// boot room on, the display controller owns it: on desktop the game's own size
// (never larger), centred; on a phone the whole screen in a level, and the
// orientation room while the phone is held upright; the pointer lands where
// the player points either way.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  canvasBox, first, k_accepted_save, near, screenshot, startFromTitle, state, step, stepUntil, toTitle,
  useBrowser, waitForRoom, waitForState,
} from './harness.mjs';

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

test('a pixel ratio that changes without a resize (another screen) refits the drawing buffer', async () => {
  await env.withGame({ viewport: { width: 600, height: 400 } }, async ({ page, context }) => {
    await waitForRoom(page);
    assertFit(await canvasBox(page), 600, 400, 1);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 600, height: 400, deviceScaleFactor: 2, mobile: false });
    await page.waitForFunction(() => document.querySelector('canvas').width === 1200, null, { timeout: 5000 });
    assertFit(await canvasBox(page), 600, 400, 2);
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

// ---- The game's own fit (from the boot room) ----------------------------------------

const k_phone = {
  hasTouch: true, isMobile: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

// What the screen shows of the room: view 0, or the 1200 x 720 room without one.
function shown(s) {
  return s.view.enabled ? s.view : { x: 0, y: 0, width: 1200, height: 720 };
}

// Where the canvas stands in the page's own coordinates (the page is scrolled by 1 px to hide a phone's address bar).
async function placedBox(page) {
  const box = await canvasBox(page);
  const scroll = await page.evaluate(() => ({ x: window.scrollX, y: window.scrollY }));
  return { ...box, left: box.left + scroll.x, top: box.top + scroll.y };
}

// The desktop rule: the game's size, never larger, scaled down to fit and centred.
function assertDesktopFit(box, s, windowW, windowH, dpr) {
  const game = shown(s);
  const scale = Math.min(windowW / game.width, windowH / game.height, 1);
  const w = Math.floor(game.width * scale + 1e-6), h = Math.floor(game.height * scale + 1e-6);
  const where = `${windowW}x${windowH} in ${s.room}`;
  assert.equal(box.width, w, 'width ' + where);
  assert.equal(box.height, h, 'height ' + where);
  assert.equal(box.left, Math.floor((windowW - w) / 2), 'centred across ' + where);
  assert.equal(box.top, Math.floor((windowH - h) / 2), 'centred down ' + where);
  assert.equal(box.bufferWidth, w * dpr, 'buffer in device pixels');
  assert.equal(box.bufferHeight, h * dpr);
  assert.ok(Math.abs(box.width / box.height - game.width / game.height) < 0.01, 'the view\'s shape, no letterbox');
}

// Moves the pointer (mouse, or finger when `touch` is given) over room point (x, y) and steps:
// the room position the game read. Two steps run back to back, as the loop runs them after a
// slow frame: the second maps the pointer by the place the game gave the canvas in the first.
async function pointAt(page, x, y, touch) {
  const s = await state(page), v = shown(s), box = await canvasBox(page);
  const px = box.left + ((x - v.x) / v.width) * box.width, py = box.top + ((y - v.y) / v.height) * box.height;
  if (touch) await touch('touchStart', [{ x: px, y: py, id: 1 }]);
  else await page.mouse.move(px, py);
  await step(page, 2);
  const read = (await state(page)).mouse;
  if (touch) await touch('touchEnd', []);
  // A quarter of a CSS pixel of the page, in room units: the mapping is exact, not nearly right.
  return { ...read, tolerance: 0.25 * v.width / box.width };
}

test('on desktop the game keeps its canvas at its own size, centred, on the title and in a level', async () => {
  for (const [w, h, dpr] of [[1280, 720, 1], [1920, 1080, 1], [1024, 768, 2]]) {
    await env.withGame({ viewport: { width: w, height: h }, deviceScaleFactor: dpr,
                         query: '?test=1&manual=1&room=rm_boot', save: k_accepted_save }, async ({ page }) => {
      await toTitle(page);
      await step(page, 3);
      assertDesktopFit(await placedBox(page), await state(page), w, h, dpr);
      await page.keyboard.down('Enter');
      await step(page, 1);
      await page.keyboard.up('Enter');
      await stepUntil(page, (s) => s.room === 'hd_tutorial', 'the first tutorial');
      await step(page, 3);
      const s = await state(page);
      assert.ok(Math.abs(s.view.width / s.view.height - Math.max(w / h, 4 / 3)) < 0.01, 'the view takes the screen\'s shape');
      assertDesktopFit(await placedBox(page), s, w, h, dpr);
    });
  }
});

test('after the game fits the canvas the pointer lands where the player points', async () => {
  await env.withGame({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2,
                       query: '?test=1&manual=1&room=rm_boot', save: k_accepted_save }, async ({ page }) => {
    await toTitle(page);
    await step(page, 3);
    assert.equal(await page.evaluate(() => window.scrollY), 1, 'the page scrolled by the address-bar hide');
    for (const [x, y] of [[600, 360], [30, 700], [1170, 20]]) {
      const read = await pointAt(page, x, y);
      assert.ok(Math.abs(read.x - x) <= read.tolerance && Math.abs(read.y - y) <= read.tolerance,
        `room (${x}, ${y}) read as (${read.x}, ${read.y})`);
    }
  });
  await env.withGame({ ...k_phone, viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
                       query: '?test=1&manual=1&room=rm_boot', save: k_accepted_save }, async ({ page, context }) => {
    const cdp = await context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await toTitle(page);
    await step(page, 3);
    for (const [x, y] of [[600, 360], [300, 100]]) {
      const read = await pointAt(page, x, y, touch);
      assert.ok(Math.abs(read.x - x) <= read.tolerance && Math.abs(read.y - y) <= read.tolerance,
        `a finger on room (${x}, ${y}) read as (${read.x}, ${read.y})`);
    }
  });
});

test('a phone held upright shows the orientation room, and turned back the level goes on where it was', async () => {
  await env.withGame({ ...k_phone, viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
                       query: '?test=1&manual=1&room=rm_boot', save: k_accepted_save }, async ({ page, context }) => {
    const cdp = await context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await startFromTitle(page, touch);
    await stepUntil(page, (s) => s.room === 'hd_tutorial', 'the first tutorial');
    await step(page, 60);

    // Held sideways the level fills the screen, its ground on the canvas's bottom edge.
    let s = await state(page);
    let box = await canvasBox(page);
    assert.deepEqual([box.left, box.top, box.width, box.height], [0, 0, 844, 390], 'the whole screen');
    assert.ok(Math.abs(s.view.width / s.view.height - 844 / 390) < 0.01, 'at the screen\'s shape');
    let shot = await screenshot(page);
    const sky = shot.pixel(844, 300);
    for (const x of [10, 400, 830]) {
      const ground = shot.pixel(x * 2, 389 * 2);
      assert.ok(!near(ground, sky, 40) && ground[0] > ground[2], `ground at the bottom, x ${x}: ${ground} (sky ${sky})`);
    }
    const hero = first(s, 'player');

    // Upright: the orientation room, portrait, fitted by its height.
    await page.setViewportSize({ width: 390, height: 844 });
    s = await stepUntil(page, (st) => st.room === 'rm_flip', 'the orientation room', 5);
    await step(page, 2);
    box = await placedBox(page);
    assert.deepEqual([box.left, box.top, box.width, box.height], [0, 98, 390, 650]);
    shot = await screenshot(page);
    assert.ok(near(shot.pixel(20, (box.top + 20) * 2), [42, 42, 42]), 'its grey ' + shot.pixel(20, (box.top + 20) * 2));
    assert.ok(!near(shot.pixel(390, (box.top + 325) * 2), [42, 42, 42]), 'its picture in the middle');
    await step(page, 60);
    assert.equal((await state(page)).room, 'rm_flip', 'while upright');

    // Turned back: the level as it was left, the overlay gone.
    await page.setViewportSize({ width: 844, height: 390 });
    s = await stepUntil(page, (st) => st.room === 'hd_tutorial', 'the level again', 5);
    await step(page, 2);
    s = await state(page);
    assert.equal(first(s, 'Rotate'), undefined);
    const back = first(s, 'player');
    assert.equal(back.id, hero.id);
    assert.ok(Math.abs(back.x - hero.x) < 1 && Math.abs(back.y - hero.y) < 1, `the hero where he stood: ${hero.x} -> ${back.x}`);
    assert.ok(s.instances.filter((i) => !i.active).length < s.instances.length / 2, 'awake');
    box = await canvasBox(page);
    assert.deepEqual([box.left, box.top, box.width, box.height], [0, 0, 844, 390], 'the whole screen again');
  });
});
