// Input: keys by classic key code, arrows and Space kept from the page, mouse
// presses at the right room position whatever the canvas' scale, no context menu.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { canvasBox, probe, roomToPage, useBrowser, waitForRoom, waitForState } from './harness.mjs';

const env = useBrowser();

test('keys reach the game by their classic codes and held keys move the probe', async () => {
  await env.withGame({}, async ({ page }) => {
    const start = probe(await waitForRoom(page));
    await page.keyboard.press('KeyA');
    let s = await waitForState(page, (st) => probe(st).key_presses === 1);
    assert.equal(probe(s).last_key, 65);

    await page.keyboard.down('ArrowRight');
    await page.waitForTimeout(250);
    await page.keyboard.down('ArrowUp');
    await page.waitForTimeout(250);
    await page.keyboard.up('ArrowRight');
    await page.keyboard.up('ArrowUp');
    s = await waitForState(page, (st) => probe(st).key_presses === 3);
    const moved = probe(s);
    assert.ok(moved.x >= start.x + 4 * 10, 'moved right: ' + moved.x);
    assert.ok(moved.y <= start.y - 4 * 5, 'moved up: ' + moved.y);
    assert.equal((moved.x - start.x) % 4, 0, 'whole steps of 4 px');
    assert.equal(moved.last_key, 38);

    // Keys released: once the release has been taken in, the probe stays where it is.
    await page.waitForTimeout(150);
    const settled = await waitForState(page, () => true);
    await waitForState(page, (st) => st.frame > settled.frame + 10);
    s = await waitForState(page, () => true);
    assert.equal(probe(s).x, probe(settled).x);
    assert.equal(probe(s).y, probe(settled).y);
  });
});

test('keys held when the window loses focus are let go', async () => {
  await env.withGame({}, async ({ page }) => {
    await waitForRoom(page);
    await page.keyboard.down('ArrowRight');
    await waitForState(page, (st) => probe(st).x > 620);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await page.waitForTimeout(100);
    const stopped = await waitForState(page, () => true);
    await waitForState(page, (st) => st.frame > stopped.frame + 10);
    assert.equal(probe(await waitForState(page, () => true)).x, probe(stopped).x, 'no longer moving');
    await page.keyboard.up('ArrowRight');
  });
});

test('arrows and Space do not reach the page, other keys do', async () => {
  await env.withGame({ allowErrors: true }, async ({ page }) => {
    await waitForRoom(page);
    await page.evaluate(() => {
      window.seen = [];
      window.addEventListener('keydown', (e) => window.seen.push([e.code, e.defaultPrevented]));
    });
    for (const key of ['Space', 'ArrowDown', 'ArrowLeft', 'KeyA', 'Enter']) {
      await page.keyboard.press(key);
      await page.waitForTimeout(40);
    }
    assert.deepEqual(await page.evaluate(() => window.seen),
      [['Space', true], ['ArrowDown', true], ['ArrowLeft', true], ['KeyA', false], ['Enter', false]]);
  });
});

for (const viewport of [{ width: 1200, height: 720 }, { width: 900, height: 700 }, { width: 1500, height: 600 }]) {
  test(`mouse presses land on the room position (${viewport.width}x${viewport.height} window)`, async () => {
    await env.withGame({ viewport }, async ({ page, context }) => {
      await waitForRoom(page);
      const box = await canvasBox(page);
      const p = roomToPage(box, 300, 500);
      await page.mouse.click(p.x, p.y);
      let s = await waitForState(page, (st) => probe(st).left_presses === 1);
      const scale = 1200 / box.width;
      assert.ok(Math.abs(probe(s).press_x - 300) <= scale + 0.01, 'x ' + probe(s).press_x);
      assert.ok(Math.abs(probe(s).press_y - 500) <= scale + 0.01, 'y ' + probe(s).press_y);

      await page.evaluate(() => {
        window.menus = [];
        document.addEventListener('contextmenu', (e) => window.menus.push(e.defaultPrevented));
      });
      await page.mouse.click(p.x, p.y, { button: 'right' });
      s = await waitForState(page, (st) => probe(st).right_presses === 1);
      assert.equal(probe(s).left_presses, 1, 'a right click is no left press');
      assert.deepEqual(await page.evaluate(() => window.menus), [true], 'no context menu');
    });
  });
}
