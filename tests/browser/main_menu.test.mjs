// The main menu in the browser: a save past the tutorials goes from the boot
// room over the title to the menu, which shows the logo, the buttons and the
// figure without a problem logged; Classic on a new run opens world 1's menu
// and Levels the level select; on the first shop visit the room darkens around
// the lit Shop button; Backspace asks to end the game, which a page leaves
// running (a console note, no history step). Screenshots of the menu and of
// the darkened menu go to BRIXO_SCREENSHOTS (default: the system's temp folder).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  clickRoom, first, k_accepted_save, near, shoot, startFromTitle, state, step, stepUntil, useBrowser, waitForState,
} from './harness.mjs';

const env = useBrowser();

const k_done_save = k_accepted_save + '6=1\nshop tutorial=3\n';  // tutorials and the shop's notices behind
const k_first_shop_visit = k_accepted_save + '6=1\n';            // tutorials done, shop never opened
const k_settle_steps = 120;                                       // the logo's drop, with room to spare
const k_sky = [0x62, 0xc4, 0xff];

const kinds = (s) => new Set(s.instances.map((i) => i.kind));

test('a save past the tutorials reaches the menu, which shows logo, buttons and figure; Classic opens world 1', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=rm_boot', save: k_done_save }, async ({ page }) => {
    await startFromTitle(page);
    await stepUntil(page, (s) => s.room === 'menu', 'the main menu');
    await step(page, k_settle_steps);
    const s = await state(page);
    assert.deepEqual(s.log, [], 'nothing logged as a problem');
    for (const kind of ['Title', 'Classic', 'Levels', 'Shop', 'Settings', 'PlayerMenu', 'Cloud', 'menu_music',
                        'gamepad_bridge'])
      assert.ok(kinds(s).has(kind), 'the menu holds a ' + kind);
    for (const kind of ['Leaderboards', 'Achievements', 'Facebook', 'Twitter', 'MoreGames'])
      assert.ok(!kinds(s).has(kind), kind + ' removed itself');
    const title = first(s, 'Title');
    assert.equal(title.x, 600);
    assert.ok(Math.abs(title.y - title.target_y) < 1, 'the logo has settled');
    assert.ok(!kinds(s).has('question'), 'no notice past the shop tutorial');

    const shot = await shoot(page, 'main_menu.png');
    assert.ok(!near(shot.at(600, 690), k_sky, 40), 'the ground along the bottom');
    assert.ok(near(shot.at(40, 420), k_sky), 'the sky, at ' + shot.at(40, 420));
    assert.ok(!near(shot.at(470, 306), k_sky, 30), 'the Classic button');
    assert.ok(!near(shot.at(600, 200), k_sky, 30), 'the logo');

    const classic = first(s, 'Classic');
    await clickRoom(page, classic.x, classic.y);
    const next = await stepUntil(page, (st) => st.room !== 'menu', 'the next room', 80);
    assert.equal(next.room, 'world1_menu');
  });
});

test('Levels opens the level select', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=menu', save: k_done_save }, async ({ page }) => {
    await stepUntil(page, (s) => s.room === 'menu' && first(s, 'Levels'), 'the main menu');
    await step(page, 10);
    const levels = first(await state(page), 'Levels');
    await clickRoom(page, levels.x, levels.y);
    const next = await stepUntil(page, (s) => s.room !== 'menu', 'the next room', 80);
    assert.equal(next.room, 'level_select');
  });
});

test('on the first shop visit the room darkens around the lit Shop button once the notice is read', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=menu', save: k_first_shop_visit }, async ({ page }) => {
    let s = await stepUntil(page, (st) => st.room === 'menu' && first(st, 'accept'), 'the shop notice');
    await step(page, 60);
    assert.equal(first(await state(page), 'Shop').alpha, 0, 'the cover waits for the notice');
    await page.keyboard.down('Enter');
    await step(page, 1);
    await page.keyboard.up('Enter');
    s = await stepUntil(page, (st) => !first(st, 'question'), 'the notice gone');
    assert.equal(s.room, 'menu', 'Enter answered the notice only');
    s = await stepUntil(page, (st) => first(st, 'Shop').alpha >= 0.75, 'the full cover', 40);
    assert.deepEqual(s.log, []);
    const shot = await shoot(page, 'main_menu_first_shop_visit.png');
    const sky = shot.at(40, 420);
    assert.ok(sky.every((v, i) => v < k_sky[i] * 0.4 + 8), 'the sky is darkened: ' + sky);
    const face = shot.at(800, 560);
    assert.ok(face.reduce((a, b) => a + b) > 450, 'Shop stands lit: ' + face);

    const shop = first(s, 'Shop');
    await clickRoom(page, shop.x + 100, shop.y);
    const next = await stepUntil(page, (st) => st.room !== 'menu', 'the shop', 80);
    assert.equal(next.room, 'rm_shop');
    assert.match(next.save, /shop tutorial\s*=\s*"?1"?\s*$/m);
  });
});

test('Backspace leaves a page running and does not step the history back', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=menu', save: k_done_save }, async ({ page }) => {
    const notes = [];
    page.on('console', (m) => notes.push(m.text()));
    await stepUntil(page, (s) => s.room === 'menu' && first(s, 'Title'), 'the main menu');
    const url = page.url();
    await page.keyboard.down('Backspace');
    await step(page, 1);
    await page.keyboard.up('Backspace');
    await step(page, 5);
    const s = await state(page);
    assert.equal(s.room, 'menu');
    assert.deepEqual(s.log, [], 'a note, not a problem');
    assert.equal(page.url(), url);
    assert.ok(notes.some((n) => n.includes('end of game asked for')), 'the note: ' + notes.join(' | '));
  });
});
