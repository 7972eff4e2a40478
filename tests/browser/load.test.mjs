// Loading: the loading screen while the pack downloads, then the test room on
// the canvas, with nothing logged as an error; and no test hooks without the flag.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { canvasBox, near, probe, roomToPage, screenshot, state, stats, useBrowser, waitForRoom } from './harness.mjs';

const env = useBrowser();

test('the loading screen shows the bar while the pack downloads, then the test room draws', async () => {
  let release;
  const gate = new Promise((resolve) => { release = resolve; });
  await env.withGame({
    route: (p) => p.route('**/game.pak', async (route) => { await gate; await route.continue(); }),
  }, async ({ page }) => {
    // The loading screen of imgloadbar: grey 42 background, a white-bordered bar
    // 90% of the width, 20 px high, 10 px below the 100 px image, centred.
    const w = 1200, h = 720, barW = Math.round(w * 0.9), top = (h - 100 - 10 - 20) / 2;
    const bx = Math.round((w - barW) / 2), by = Math.round(top + 110);
    // The program's files arrive while the pack is held back: wait for the bar to show them.
    let shot;
    for (let tries = 0; tries < 100; ++tries) {
      shot = await screenshot(page);
      if (near(shot.pixel(bx + 3, by + 10), [255, 255, 255])) break;
      await page.waitForTimeout(100);
    }
    assert.ok(near(shot.pixel(5, 5), [42, 42, 42]), 'background ' + shot.pixel(5, 5));
    assert.ok(near(shot.pixel(w / 2, by - 1), [255, 255, 255]), 'bar border ' + shot.pixel(w / 2, by - 1));
    assert.ok(near(shot.pixel(bx + 3, by + 10), [255, 255, 255]), 'bar progress ' + shot.pixel(bx + 3, by + 10));
    // The pack is still held back, so the bar cannot be full.
    assert.ok(near(shot.pixel(bx + barW - 4, by + 10), [56, 34, 36]),
      'bar background ' + shot.pixel(bx + barW - 4, by + 10));
    assert.equal(await state(page), null, 'the game does not run before its pack arrives');

    release();
    const s = await waitForRoom(page);
    assert.deepEqual(s.log, [], 'the runtime logged nothing');
    assert.ok(probe(s), 'the probe is in the room');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('loading_screen')).display), 'none');

    // What the probe draws, at the canvas' scale.
    const box = await canvasBox(page);
    const room = await screenshot(page);
    const at = (x, y) => { const p = roomToPage(box, x, y); return room.pixel(p.x, p.y); };
    assert.ok(near(at(20, 20), [32, 32, 32]), 'room background ' + at(20, 20));
    assert.ok(near(at(200, 200), [255, 0, 0]), 'red rectangle ' + at(200, 200));
    assert.ok(near(at(500, 200), [0, 255, 0]), 'green rectangle ' + at(500, 200));
    assert.ok(near(at(800, 200), [0, 0, 255]), 'blue circle ' + at(800, 200));
    assert.ok(near(at(710, 110), [32, 32, 32]), 'outside the circle ' + at(710, 110));
    assert.ok(near(at(200, 470), [192, 0, 0]), 'additive blending ' + at(200, 470));
    assert.ok(near(at(600, 600), [255, 255, 0]), 'probe square ' + at(600, 600));
    assert.ok(!near(at(1064, 214), [32, 32, 32], 20), 'brick sprite ' + at(1064, 214));
    // The overlay's virtual key outline (white, 1 px) in overlay coordinates.
    assert.ok(near(at(1080, 520), [255, 255, 255], 40), 'virtual key outline ' + at(1080, 520));
    // The text: some white pixels in its box.
    let white = 0;
    for (let x = 400; x < 560; x += 2) for (let y = 425; y < 465; y += 2) if (near(at(x, y), [255, 255, 255], 30)) ++white;
    assert.ok(white > 20, 'text drawn (' + white + ' white samples)');
    // Shapes, a sprite from an atlas page and text from a font page share one batch; only the
    // two blend changes split it. The surface is the canvas's size, so it is drawn straight onto
    // the canvas, and the overlay, in the same coordinates, joins the last batch: 3 calls.
    assert.equal((await stats(page)).draw_calls, 3);
  });
});

test('a browser without DecompressionStream and createImageBitmap still draws the room', async () => {
  // The program inflates the pack itself and images decode through <img>.
  await env.withGame({
    init: () => { delete window.DecompressionStream; delete window.createImageBitmap; },
  }, async ({ page }) => {
    const s = await waitForRoom(page);
    assert.deepEqual(s.log, []);
    const box = await canvasBox(page);
    const shot = await screenshot(page);
    const at = (x, y) => { const p = roomToPage(box, x, y); return shot.pixel(p.x, p.y); };
    assert.ok(near(at(200, 200), [255, 0, 0]), 'red rectangle ' + at(200, 200));
    assert.ok(!near(at(1064, 214), [32, 32, 32], 20), 'brick sprite ' + at(1064, 214));
  });
});

test('without the test flag the page exposes nothing, loads nothing from elsewhere and the game starts', async () => {
  const requests = [];
  await env.withGame({
    query: '',
    route: (p) => p.on('request', (r) => requests.push(r.url())),
  }, async ({ page }) => {
    await page.waitForFunction(() => getComputedStyle(document.getElementById('loading_screen')).display === 'none');
    const foreign = requests.filter((u) => !u.startsWith(env.server.url) && !u.startsWith('blob:') && !u.startsWith('data:'));
    assert.deepEqual(foreign, []);
    assert.ok(!requests.some((u) => u.endsWith('test.pak')), 'the test rooms stay on the server');
    assert.equal(await page.evaluate(() => typeof window.brixo_test), 'undefined');
    assert.equal(await page.evaluate(() => typeof window.createGame), 'function');
    await page.waitForTimeout(500);
  });
});

test('a pack the server sent gzip-encoded (so the browser inflated it) loads too', async () => {
  const zlib = await import('node:zlib');
  const fs = await import('node:fs');
  const { dist } = await import('./harness.mjs');
  const raw = zlib.gunzipSync(fs.readFileSync(dist + '/game.pak'));
  await env.withGame({
    route: (p) => p.route('**/game.pak', (route) => route.fulfill({ status: 200, body: raw,
      headers: { 'Content-Type': 'application/octet-stream' } })),
  }, async ({ page }) => {
    const s = await waitForRoom(page);
    assert.deepEqual(s.log, []);
  });
});
