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

test("the image decoder gives each WebP page of the pack the pixels dwebp gives", async () => {
  const zlib = await import('node:zlib');
  const fs = await import('node:fs');
  const os = await import('node:os');
  const path = await import('node:path');
  const { execFileSync } = await import('node:child_process');
  const { dist } = await import('./harness.mjs');
  // The pack: a name length, the name, a size and the bytes, for every file.
  const raw = zlib.gunzipSync(fs.readFileSync(dist + '/game.pak'));
  const pages = new Map();
  for (let pos = 0; pos + 4 <= raw.length;) {
    const nameLen = raw.readUInt32LE(pos);
    const name = raw.subarray(pos + 4, pos + 4 + nameLen).toString();
    const size = raw.readUInt32LE(pos + 4 + nameLen);
    const at = pos + 8 + nameLen;
    if (name.endsWith('.webp')) pages.set(name, raw.subarray(at, at + size));
    pos = at + size;
  }
  const names = [...pages.keys()];
  assert.ok(names.some((n) => n.startsWith('atlas')) && names.some((n) => n.startsWith('font')),
            'atlas and font pages are WebP: ' + names);
  // dwebp's PAM: a text header ending in ENDHDR, then the RGBA rows.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'brixo-webp-'));
  const expected = new Map();
  for (const [name, bytes] of pages) {
    const file = path.join(dir, name);
    fs.writeFileSync(file, bytes);
    const pam = execFileSync('dwebp', ['-quiet', '-pam', file, '-o', '-'], { maxBuffer: 64 << 20 });
    expected.set(name, pam.subarray(pam.indexOf('ENDHDR\n') + 7));
  }
  fs.rmSync(dir, { recursive: true, force: true });

  const page = await env.browser.newPage();
  try {
    await page.route('**/check/**', (route) => {
      const [kind, name] = new URL(route.request().url()).pathname.split('/').slice(-2);
      if (kind === 'check') return route.fulfill({ status: 200, contentType: 'text/html', body: '<!doctype html>' });
      return route.fulfill({ status: 200, body: kind === 'page' ? pages.get(name) : expected.get(name) });
    });
    await page.goto(env.server.url + 'check/blank.html');
    for (const name of names) {
      const result = await page.evaluate(async (name) => {
        const bytes = new Uint8Array(await (await fetch('/check/page/' + name)).arrayBuffer());
        const want = new Uint8Array(await (await fetch('/check/pixels/' + name)).arrayBuffer());
        const worker = new Worker('/image_decoder.js');
        const got = await new Promise((resolve) => {
          worker.onmessage = (e) => { if (!e.data.ready) resolve(e.data); };
          worker.postMessage({ id: 1, bytes }, [bytes.buffer]);
        });
        worker.terminate();
        if (got.error) return { error: got.error };
        if (got.width * got.height * 4 !== want.length) return { error: 'size ' + got.width + 'x' + got.height };
        // Every alpha and the colour of every opaque pixel exactly; a partly clear pixel's colour
        // as near as an 8-bit premultiplied store keeps it: less than a level once blended.
        let alphaOff = 0, opaqueOff = 0, worst = 0;
        for (let i = 0; i < want.length; i += 4) {
          const a = want[i + 3];
          if (got.pixels[i + 3] !== a) ++alphaOff;
          if (a === 0) continue;
          for (let k = 0; k < 3; k++) {
            const off = Math.abs(got.pixels[i + k] - want[i + k]);
            if (a === 255) opaqueOff += off ? 1 : 0;
            else worst = Math.max(worst, off * a / 255);
          }
        }
        return { alphaOff, opaqueOff, worst };
      }, name);
      assert.deepEqual({ ...result, worst: result.worst <= 1 }, { alphaOff: 0, opaqueOff: 0, worst: true },
                       name + ': ' + JSON.stringify(result));
    }
  } finally {
    await page.close();
  }
});
