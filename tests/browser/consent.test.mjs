// The consent panel in the browser: a fresh save goes from the boot room over
// the title into the start-up room, where the panel holds the game; its speech
// bubble opens the privacy policy beside the game in a new tab, and a click on
// its accept button stores the consent and goes on to the first tutorial.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { canvasBox, startFromTitle, state, useBrowser, waitForState } from './harness.mjs';

const env = useBrowser();

const k_settle_steps = 300;  // the panel's slide in, with room to spare
const step = (page, n) => page.evaluate((count) => window.brixo_test.step(count), n);
const first = (s, kind) => s.instances.find((i) => i.kind === kind);

async function stepUntil(page, test, what, limit = 600) {
  for (let n = 0; n < limit; n++) {
    await step(page, 1);
    const s = await state(page);
    if (test(s)) return s;
  }
  throw new Error('never reached: ' + what + '; room ' + (await state(page)).room);
}

// The start-up room's view as the panel fits it to the display (the window).
async function startUpView(page) {
  const [w, h] = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  const aspect = Math.max(w / h, 4 / 3);
  return aspect >= 5 / 3 ? { w: Math.round(720 * aspect), h: 720 } : { w: 1200, h: Math.round(1200 / aspect) };
}

// A left click at a point of the start-up room (its view starts at 0, 0).
async function clickRoom(page, x, y) {
  const box = await canvasBox(page);
  const view = await startUpView(page);
  await page.mouse.move(box.left + (x / view.w) * box.width, box.top + (y / view.h) * box.height);
  await page.mouse.down();
  await step(page, 1);
  await page.mouse.up();
  await step(page, 1);
}

const storedConsent = (page) => page.evaluate(() => {
  const m = /^"?gdpr"?\s*=\s*"?(-?[\d.]+)/m.exec(localStorage.getItem('super_brixo/gamedata.ini') || '');
  return m ? Number(m[1]) : undefined;
});

test('a fresh save meets the consent panel, opens the privacy policy and accepts into the first tutorial', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=rm_boot' }, async ({ page, context }) => {
    await startFromTitle(page);
    await stepUntil(page, (s) => s.room === 'rom_init', 'the start-up room');
    await step(page, k_settle_steps);
    let s = await state(page);
    assert.equal(s.room, 'rom_init', 'held under the panel');
    const panel = first(s, 'gdpr'), button = first(s, 'accept');
    assert.ok(panel && button, 'the panel and its accept button');
    assert.ok(Math.abs(panel.y - 360) < 0.01, 'at rest in the middle: ' + panel.y);
    assert.equal(await storedConsent(page), undefined, 'nothing accepted yet');

    // The speech bubble: the privacy policy in a tab of its own, within its own page's policy.
    const policyErrors = [];
    context.on('page', (p) => p.on('console', (m) => { if (m.type() === 'error') policyErrors.push(m.text()); }));
    const opened = context.waitForEvent('page');
    await clickRoom(page, panel.x - 460, panel.y + 5);
    const policy = await opened;
    await policy.waitForLoadState();
    assert.match(policy.url(), /\/privacy\.html$/);
    assert.match(await policy.textContent('h1'), /privacy policy/i);
    assert.deepEqual(policyErrors, []);
    await policy.close();
    s = await state(page);
    assert.equal(s.room, 'rom_init', 'the bubble does not accept');

    await clickRoom(page, button.x, button.y);
    assert.equal(await storedConsent(page), 0, 'the consent is stored at once');
    s = await stepUntil(page, (st) => st.room !== 'rom_init', 'the panel gone', 120);
    assert.equal(s.room, 'hd_tutorial');
    assert.equal(await storedConsent(page), 0);
  });
});
