// The level select in the browser, from a save past the tutorials: the room
// loads without a problem, shows the first tutorial and the first world level
// open, and a level is chosen with the mouse, with the keys and with a pad,
// each time starting that tile's room. A screenshot of the screen is kept.
import assert from 'node:assert/strict';
import os from 'node:os';
import path from 'node:path';
import fs from 'node:fs';
import { test } from 'node:test';
import {
  all, canvasBox, decodePng, fakePads, k_accepted_save, near, openLevelSelect, roomToPage, state, step, stepUntil,
  tap, useBrowser, waitForState,
} from './harness.mjs';

const env = useBrowser();
const k_save = k_accepted_save + '6=1\n';  // the tutorials are behind: tiles 1 and 6 open
const k_page = { query: '?test=1&manual=1&room=level_select', save: k_save };
const k_screenshot = path.join(os.tmpdir(), 'level_select.png');

const tile = (s, n) => s.instances.find((i) => i.kind === 'Level' && i.level === n);

test('from a save past the tutorials the mouse starts the first tutorial, and the screen looks right', async () => {
  await env.withGame(k_page, async ({ page }) => {
    let s = await openLevelSelect(page, () => tap(page, 'Enter'));
    assert.equal(tile(s, 1).frame, 0, 'tile 1 open');
    assert.equal(tile(s, 6).frame, 0, 'tile 6 open');
    assert.equal(tile(s, 2).frame, 1, 'tile 2 locked');
    assert.equal(all(s, 'Stars').length, 2, 'a badge under each open tile');
    await step(page, 30);

    const box = await canvasBox(page);
    const shot = await page.screenshot({ type: 'png' });
    fs.writeFileSync(k_screenshot, shot);
    const png = decodePng(shot);
    const sky = roomToPage(box, 600, 150);
    assert.ok(near(png.pixel(sky.x, sky.y), [0x62, 0xc4, 0xff], 10), 'sky ' + png.pixel(sky.x, sky.y));
    const body = roomToPage(box, tile(s, 1).x - 45, tile(s, 1).y + 5);
    assert.ok(!near(png.pixel(body.x, body.y), [0x62, 0xc4, 0xff], 30), 'the tile is drawn');

    const at = roomToPage(box, tile(s, 1).x, tile(s, 1).y);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await step(page, 2);
    await page.mouse.up();
    await step(page, 1);
    s = await stepUntil(page, (st) => st.room !== 'level_select', 'the tile\'s room', 60);
    assert.equal(s.room, 'hd_tutorial');
    assert.match(s.save, /easy"?\s*=\s*"?1/, 'free play');
  });
});

test('the keys choose a tile: two columns right, down to tile 6, Enter starts the first world level', async () => {
  await env.withGame(k_page, async ({ page }) => {
    await openLevelSelect(page, () => tap(page, 'Enter'));
    await step(page, 5);
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown']) await tap(page, key);
    await tap(page, 'Enter');  // tile 1 would start the first tutorial
    const s = await stepUntil(page, (st) => st.room !== 'level_select', 'the tile\'s room', 60);
    assert.equal(s.room, 'hd_level');
  });
});

test('a pad chooses a tile through the pad bridge: d-pad and the first face button', async () => {
  const page_setup = {
    ...k_page,
    init: fakePads,
  };
  await env.withGame(page_setup, async ({ page }) => {
    const press = async (button) => {
      await page.evaluate((b) => { window.fakePads[0].buttons[b] = { pressed: true, value: 1 }; }, button);
      await step(page, 2);
      await page.evaluate((b) => { window.fakePads[0].buttons[b] = { pressed: false, value: 0 }; }, button);
      await step(page, 2);
    };
    await page.evaluate(() => { window.fakePads[0] = window.makePad(); });
    const k_face1 = 0, k_dpad_down = 13, k_dpad_right = 15;
    await openLevelSelect(page, () => press(k_face1));
    await step(page, 5);
    for (const button of [k_dpad_right, k_dpad_right, k_dpad_down]) await press(button);
    await press(k_face1);
    const s = await stepUntil(page, (st) => st.room !== 'level_select', 'the tile\'s room', 60);
    assert.equal(s.room, 'hd_level');
  });
});
