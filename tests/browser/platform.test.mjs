// Platform: the operating system from the user agent (an iPad that says it is
// a Mac counts as iOS by its touch screen), the language's primary subtag,
// the developer flag, opening web addresses, and gamepads polled every frame.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fakePads, probe, useBrowser, waitForRoom, waitForState } from './harness.mjs';

const env = useBrowser();

const k_agents = {
  mac: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15',
  iphone: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1',
  android: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
  windows: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36',
  linux: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36',
};
const k_os = { windows: 0, macos: 1, linux: 2, ios: 3, android: 4 };

for (const [agent, touchPoints, os] of [
  ['mac', 0, 'macos'], ['mac', 5, 'ios'], ['iphone', 5, 'ios'], ['android', 5, 'android'],
  ['windows', 0, 'windows'], ['linux', 0, 'linux']]) {
  test(`user agent "${agent}" with ${touchPoints} touch points runs as ${os}`, async () => {
    await env.withGame({
      userAgent: k_agents[agent],
      init: `Object.defineProperty(Navigator.prototype, 'maxTouchPoints', { get: () => ${touchPoints} });`,
      allowErrors: true,
    }, async ({ page }) => {
      assert.equal(probe(await waitForRoom(page)).os, k_os[os]);
    });
  });
}

for (const [locale, language] of [['nb-NO', 'no'], ['nn-NO', 'no'], ['es-ES', 'es'], ['fr', 'fr'], ['en-GB', 'en']]) {
  test(`the browser language ${locale} reads as "${language}"`, async () => {
    await env.withGame({ locale, allowErrors: true }, async ({ page }) => {
      assert.equal(probe(await waitForRoom(page)).language, language);
    });
  });
}

test('the developer flag in the page address turns the developer setting on', async () => {
  for (const [query, dev] of [['?test=1', false], ['?test=1&dev=1', true]]) {
    await env.withGame({ query, allowErrors: true }, async ({ page }) => {
      assert.equal(probe(await waitForRoom(page)).dev, dev, query);
    });
  }
});

test('web addresses open in a new tab without a way back to the game', async () => {
  await env.withGame({
    init: () => { window.opened = []; window.open = (...args) => { window.opened.push(args); return null; }; },
  }, async ({ page }) => {
    await waitForRoom(page);
    await page.keyboard.press('KeyU');
    await page.waitForFunction(() => window.opened.length === 1);
    assert.deepEqual(await page.evaluate(() => window.opened), [['https://example.com/privacy', '_blank', 'noopener,noreferrer']]);
  });
});

test('gamepads are polled every frame, with an event when one appears or goes', async () => {
  await env.withGame({
    init: fakePads,
  }, async ({ page }) => {
    let s = await waitForRoom(page);
    assert.equal(probe(s).pads_found, 0);
    await page.evaluate(() => { window.fakePads[0] = window.makePad(); window.fakePads[0].axes[0] = 0.5; });
    s = await waitForState(page, (st) => probe(st).pads_found === 1);
    assert.equal(probe(s).pad_axis, 0.5);
    await page.evaluate(() => { window.fakePads[0].buttons[0] = { pressed: true, value: 1 }; });
    await waitForState(page, (st) => probe(st).pad_button);
    await page.evaluate(() => { window.fakePads[0].buttons[0] = { pressed: false, value: 0 }; });
    await waitForState(page, (st) => !probe(st).pad_button);
    await page.evaluate(() => { window.fakePads[0] = null; });
    s = await waitForState(page, (st) => probe(st).pads_lost === 1);
    assert.equal(probe(s).pads_found, 1, 'one event each way');
    assert.equal(probe(s).pad_axis, 0);
  });
});
