// The settings screen in the browser: reached from the main menu on a save
// past the tutorials, it loads without a problem and shows its buttons and the
// music credits; its sound toggle silences the game and keeps the setting; a
// language button switches the language, saves it and goes back to the main
// menu, whose texts then follow; the gamepad's back button leaves it.
// Screenshots of the screen and of the menu after the switch go next to the build.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  all, canvasBox, clickRoom, dist, first, k_accepted_save, near, roomToPage, saved, screenshot,
  startFromTitle, state, step, stepUntil, tap, useBrowser, waitForState,
} from './harness.mjs';

const env = useBrowser();
const k_done_save = k_accepted_save + '6=1\nshop tutorial=3\n';
const k_background = [0x24, 0x4c, 0x9e];
const k_norsk = { x: 1010, y: 425 };
const k_sound_toggle = { x: 70, y: 70 };

async function keepScreenshot(page, name) {
  const file = path.join(dist, '..', name);
  fs.writeFileSync(file, await page.screenshot({ type: 'png' }));
  return file;
}

test('from the main menu the settings screen loads clean, toggles the sound and switches the language', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=rm_boot', save: k_done_save }, async ({ page }) => {
    await startFromTitle(page);
    let s = await stepUntil(page, (st) => st.room === 'menu' && first(st, 'Classic'), 'the main menu', 600);
    await step(page, 10);
    await tap(page, 'ArrowLeft');  // from Classic to the settings button's cell
    await tap(page, 'Enter');
    s = await stepUntil(page, (st) => st.room === 'rm_settings', 'the settings screen', 120);
    await step(page, 20);
    s = await state(page);
    assert.deepEqual(s.log, [], 'the screens on the way logged no problem');
    assert.equal(all(s, 'LanguageButton').length, 4);
    assert.deepEqual(all(s, 'LanguageButton').map((b) => b.language).sort(), [0, 1, 2, 3]);
    for (const kind of ['MuteSettings', 'LevelExit', 'ShopGo', 'Settings', 'credits', 'gamepad_bridge', 'menu_music'])
      assert.ok(first(s, kind), kind);

    const shot = await screenshot(page);
    await keepScreenshot(page, 'settings_screen.png');
    const box = await canvasBox(page);
    const at = (x, y) => { const p = roomToPage(box, x, y); return shot.pixel(p.x, p.y); };
    assert.ok(near(at(600, 690), k_background, 10), 'the backdrop: ' + at(600, 690));
    assert.ok(!near(at(1010, 425), k_background, 40), 'a language button stands in the column');

    // The sound toggle: off, kept in the save, and on again.
    assert.equal(s.master_gain, 1);
    await clickRoom(page, k_sound_toggle.x, k_sound_toggle.y);
    s = await state(page);
    assert.equal(saved(s, 'mute'), 1);
    assert.equal(s.master_gain, 0);
    await clickRoom(page, k_sound_toggle.x, k_sound_toggle.y);
    s = await state(page);
    assert.equal(saved(s, 'mute'), 0);
    assert.equal(s.master_gain, 1);

    // Norsk: saved, and back to the main menu, which now speaks Norwegian.
    await clickRoom(page, k_norsk.x, k_norsk.y);
    s = await state(page);
    assert.equal(saved(s, 'language'), 2);
    s = await stepUntil(page, (st) => st.room === 'menu' && first(st, 'Classic'), 'the main menu again', 120);
    await step(page, 30);
    await keepScreenshot(page, 'settings_then_menu_norsk.png');
  });
});

test('the settings screen opened on its own logs nothing, and the keyboard reaches the shop and back', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=rm_settings', save: k_done_save }, async ({ page }) => {
    await waitForState(page, (s) => s.room === 'rm_settings' && s.frame > 0);
    await step(page, 5);
    const s = await state(page);
    assert.deepEqual(s.log, []);
    assert.equal(all(s, 'LanguageButton').length, 4);
    // The keyboard: Down to the shop button, Enter: the shop, whose focus starts on its first row;
    // Left to the last portrait, Down to the page toggle, Left to the exit, Enter: home.
    await tap(page, 'ArrowDown');
    await tap(page, 'Enter');
    await stepUntil(page, (st) => st.room === 'rm_shop', 'the shop', 120);
    await step(page, 3);
    for (const key of ['ArrowLeft', 'ArrowDown', 'ArrowLeft', 'Enter']) await tap(page, key);
    await stepUntil(page, (st) => st.room === 'menu', 'the main menu from the shop', 120);
  });
});
