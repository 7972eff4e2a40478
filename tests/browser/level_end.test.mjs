// A level's loop in the browser: the first tutorial played into its first gap
// shows the failed panel and its restart replays the level; played to its flag
// it shows the complete panel with its stars and continue leaves for the next
// tutorial; P and the pause button pause and resume a level and the sound
// toggle silences it; on a phone the touch controls move the hero and jump.
// The same timelines run headless in tests/app/level_end_test.cpp.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  all, canvasBox, first, k_accepted_save, playTimeline, startFromTitle, state, step, stepUntil, tap,
  useBrowser, waitForState,
} from './harness.mjs';

const fixtures = path.join(path.dirname(fileURLToPath(import.meta.url)), '../fixtures');
const rooms = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../assets/rooms');
const env = useBrowser();

test('a fall into a pit shows the failed panel, and its restart replays the level', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=hd_tutorial' }, async ({ page }) => {
    await waitForState(page, (s) => s.room === 'hd_tutorial');
    let s = await playTimeline(page, path.join(fixtures, 'hd_tutorial_pit.txt'), 420);
    assert.equal(all(s, 'player').length, 0, 'the hero fell');
    s = await stepUntil(page, (st) => first(st, 'level_failed'), 'the failed panel');
    for (const kind of ['menu_button', 'shop_menu', 'restart', 'revive']) assert.ok(first(s, kind), kind);
    await step(page, 60);
    await tap(page, 'Enter');  // restart has the focus
    s = await stepUntil(page, (st) => first(st, 'player'), 'the restarted level');
    assert.equal(s.room, 'hd_tutorial');
    assert.equal(all(s, 'level_failed').length, 0);
    assert.equal(first(s, 'player').x, 200, 'the hero is back at the start');
  });
});

test('the flag shows the complete panel, and continue leaves for the next room', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=hd_tutorial', allowErrors: true }, async ({ page, errors }) => {
    await waitForState(page, (s) => s.room === 'hd_tutorial');
    let s = await playTimeline(page, path.join(rooms, 'hd_tutorial.run.txt'), 1700);
    assert.ok(first(s, 'level_complete'), 'the complete panel is up');
    assert.ok(first(s, 'continue_button') && first(s, 'menu_button') && first(s, 'restart'));
    await tap(page, 'Enter');  // continue has the focus
    s = await stepUntil(page, (st) => st.room !== 'hd_tutorial', 'the next room', 80);
    assert.equal(s.room, 'hd_tutorial2');
    // The next tutorial's room file comes with a later level pack: only that may be missing.
    for (const e of errors) assert.match(e, /hd_tutorial2/);
  });
});

test('P and the pause button pause and resume a level, and the sound toggle mutes it', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=hd_level' }, async ({ page }) => {
    await waitForState(page, (s) => s.room === 'hd_level');
    await step(page, 10);
    await tap(page, 'KeyP');
    let s = await state(page);
    assert.equal(all(s, 'PauseMenu').length, 1, 'P opened the menu');
    await step(page, 5);
    await tap(page, 'KeyP');
    s = await state(page);
    assert.equal(all(s, 'PauseMenu').length, 1, 'a second P opens no second menu');
    assert.ok(first(s, 'Mute'), 'the sound toggle slid in');
    const frozenAt = first(s, 'player');
    await step(page, 20);
    assert.equal(first(await state(page), 'player').x, frozenAt.x, 'the level is frozen');

    // Left to the toggle, Enter: sound off, kept in the save; Right back to resume.
    await tap(page, 'ArrowLeft');
    await tap(page, 'Enter');
    await step(page, 2);
    s = await state(page);
    assert.equal(s.master_gain, 0);
    assert.match(s.save, /mute"?\s*=\s*"?1/);
    await tap(page, 'ArrowRight');
    await tap(page, 'Enter');
    s = await stepUntil(page, (st) => all(st, 'PauseMenu').length === 0, 'the menu flew off', 120);
    assert.equal(all(s, 'FrameSkip').length, 1);

    // The pause button itself: a click on it (its key region holds P).
    const box = await canvasBox(page);
    const button = { x: box.left + box.width * (1 - 100 / 1200), y: box.top + box.height * (100 / 720) };
    await page.mouse.move(button.x, button.y);
    await page.mouse.down();
    await step(page, 3);
    await page.mouse.up();
    await step(page, 1);
    s = await state(page);
    assert.equal(all(s, 'PauseMenu').length, 1, 'the pause button opened the menu');
  });
});

// The phone: an Android browser held sideways, touch only.
const k_phone = {
  viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

test('on a phone the touch controls appear and a finger moves the hero and jumps', async () => {
  await env.withGame({ ...k_phone, query: '?test=1&manual=1&room=rm_boot', save: k_accepted_save },
                     async ({ page, context }) => {
    const cdp = await context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await startFromTitle(page, touch);
    let s = await stepUntil(page, (st) => st.room === 'hd_tutorial', 'the first tutorial', 600);
    s = await stepUntil(page, (st) => first(st, 'ButtonRight1') && first(st, 'ButtonJump1'), 'the touch buttons', 10);
    await step(page, 5);  // their key regions come two steps after them
    s = await state(page);

    // Overlay coordinates are the view's; the overlay covers the canvas.
    const right = first(s, 'ButtonRight1'), jump = first(s, 'ButtonJump1');
    const viewW = jump.guiX + 100, viewH = jump.guiY + 100;
    const box = await canvasBox(page);
    const at = (c) => ({ x: box.left + (c.guiX / viewW) * box.width, y: box.top + (c.guiY / viewH) * box.height });
    const start = first(s, 'player');

    await touch('touchStart', [{ ...at(right), id: 1 }]);
    await step(page, 40);
    s = await state(page);
    const moved = first(s, 'player');
    assert.ok(moved.x > start.x + 100, `the hero ran right: ${start.x} -> ${moved.x}`);

    // A second finger on jump while the first still holds right.
    await touch('touchStart', [{ ...at(right), id: 1 }, { ...at(jump), id: 2 }]);
    await step(page, 12);
    s = await state(page);
    assert.ok(first(s, 'player').y < moved.y - 40, `the hero jumped: ${moved.y} -> ${first(s, 'player').y}`);
    await touch('touchEnd', []);
  });
});
