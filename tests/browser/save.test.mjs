// Files: a value written to the save survives a reload; a browser that refuses
// to store keeps the game running on its copy in memory.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { probe, useBrowser, waitForRoom, waitForState } from './harness.mjs';

const env = useBrowser();

test('a value written to the save survives a page reload', async () => {
  await env.withGame({}, async ({ page }) => {
    assert.equal(probe(await waitForRoom(page)).saved, 0);
    // One press per step at most: a key pressed twice within a step counts once.
    await page.keyboard.press('KeyS');
    await waitForState(page, (st) => probe(st).saved === 1);
    await page.keyboard.press('KeyS');
    const s = await waitForState(page, (st) => probe(st).saved === 2);
    assert.match(s.save, /\[browser\][^[]*counter\s*=\s*"?2/);
    const stored = await page.evaluate(() => localStorage.getItem('super_brixo/gamedata.ini'));
    assert.match(stored, /counter\s*=\s*"?2/);

    await page.reload();
    const again = await waitForRoom(page);
    assert.equal(probe(again).saved, 2);
  });
});

test('a storage that refuses writes leaves the game on its copy in memory', async () => {
  const warnings = [];
  await env.withGame({
    init: () => {
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
    },
  }, async ({ page }) => {
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    await waitForRoom(page);
    for (let n = 1; n < 3; ++n) {
      await page.keyboard.press('KeyS');
      await waitForState(page, (st) => probe(st).saved === n);
    }
    await page.keyboard.press('KeyS');
    const s = await waitForState(page, (st) => probe(st).saved === 3);
    assert.match(s.save, /counter\s*=\s*"?3/);
    assert.ok(warnings.some((w) => w.includes('gamedata.ini')), 'the refusal is logged: ' + warnings);
    // Still running.
    const later = await waitForState(page, (st) => st.frame > s.frame + 5);
    assert.equal(probe(later).saved, 3);
  });
});

test('a write the browser refused is stored when the page is hidden', async () => {
  await env.withGame({
    init: () => {
      window.refuse = true;
      const real = Storage.prototype.setItem;
      Storage.prototype.setItem = function (...args) {
        if (window.refuse) throw new DOMException('full', 'QuotaExceededError');
        return real.apply(this, args);
      };
    },
  }, async ({ page }) => {
    await waitForRoom(page);
    await page.keyboard.press('KeyS');
    await waitForState(page, (st) => probe(st).saved === 1);
    assert.equal(await page.evaluate(() => localStorage.getItem('super_brixo/gamedata.ini')), null);
    await page.evaluate(() => { window.refuse = false; window.dispatchEvent(new Event('pagehide')); });
    assert.match(await page.evaluate(() => localStorage.getItem('super_brixo/gamedata.ini')), /counter\s*=\s*"?1/);
  });
});
