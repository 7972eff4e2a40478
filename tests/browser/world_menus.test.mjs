// The classic-mode world menus in the browser, from a save past the
// tutorials: world 1 greets with the shop notice, whose Enter starts no run,
// then a click on GO! starts world 1's classic run in hd_level; world 2 is
// locked and its GO! does nothing; every world menu loads without a problem
// and wears its own header. Screenshots of the menus go to BRIXO_SHOT_DIR
// (default: the system's temporary folder) for a look.
import assert from 'node:assert/strict';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import {
  canvasBox, clickRoom, first, k_accepted_save, near, roomToPage, saved, screenshot, state, step, stepUntil,
  tap, useBrowser, waitForState,
} from './harness.mjs';

const env = useBrowser();
const shots = process.env.BRIXO_SHOT_DIR || os.tmpdir();

const k_past_tutorials = k_accepted_save + '6=1\n';

async function openMenu(page, room) {
  await waitForState(page, (s) => s.room === room);
  await step(page, 3);
  return state(page);
}

test('world 1 shows GO!, the notice\'s Enter starts no run, and a click on GO! starts hd_level', async () => {
  const save = k_past_tutorials + 'shop tutorial=0\n';
  await env.withGame({ query: '?test=1&manual=1&room=world1_menu', save }, async ({ page }) => {
    let s = await openMenu(page, 'world1_menu');
    assert.deepEqual(s.log, []);
    assert.equal(first(s, 'go_button').index, 0, 'GO!');
    assert.ok(first(s, 'question'), 'the shop notice greets the player');

    await stepUntil(page, (st) => first(st, 'accept'), 'the notice\'s Accept');
    await step(page, 30);
    await tap(page, 'Enter');
    s = await stepUntil(page, (st) => !first(st, 'question'), 'the notice gone', 150);
    assert.equal(s.room, 'world1_menu');
    assert.equal(first(s, 'Transition'), undefined, 'the answering key started no run');
    assert.equal(saved(s, 'classic'), undefined);

    await step(page, 40);
    await page.screenshot({ path: path.join(shots, 'world1_menu.png') });
    const shot = await screenshot(page);
    const box = await canvasBox(page);
    const go = first(s, 'go_button');
    const face = roomToPage(box, go.x - 150, go.y - 20);
    assert.ok(near(shot.pixel(face.x, face.y), [141, 215, 119], 30), 'GO! green: ' + shot.pixel(face.x, face.y));

    await clickRoom(page, go.x, go.y);
    s = await state(page);
    assert.equal(saved(s, 'easy'), 0);
    assert.equal(saved(s, 'classic'), 1);
    assert.equal(saved(s, 'lives'), 2);
    assert.equal(saved(s, 'classic level'), 1);
    s = await stepUntil(page, (st) => st.room_number === 19, 'the first level', 80);
    assert.equal(s.room, 'hd_level');
  });
});

test('world 2 is locked on a save that has not completed world 1, and its GO! does nothing', async () => {
  const save = k_past_tutorials + 'shop tutorial=3\n';
  await env.withGame({ query: '?test=1&manual=1&room=world2_menu', save }, async ({ page }) => {
    let s = await openMenu(page, 'world2_menu');
    assert.deepEqual(s.log, []);
    const go = first(s, 'go_button');
    assert.equal(go.index, 1, 'Locked');
    assert.equal(go.frame, 1, 'the locked face');
    await step(page, 30);
    await page.screenshot({ path: path.join(shots, 'world2_menu.png') });

    await clickRoom(page, go.x, go.y);
    await step(page, 40);
    s = await state(page);
    assert.equal(s.room, 'world2_menu');
    assert.equal(first(s, 'Transition'), undefined);
    assert.equal(saved(s, 'classic'), undefined);
  });
});

test('every world menu loads without a problem and wears its world\'s header', async () => {
  for (let w = 1; w <= 6; w++) {
    const room = 'world' + w + '_menu';
    await env.withGame({ query: '?test=1&manual=1&room=' + room, save: k_past_tutorials + 'shop tutorial=3\n' },
      async ({ page }) => {
        const s = await openMenu(page, room);
        assert.deepEqual(s.log, [], room);
        assert.equal(first(s, 'WorldsBase').frame, w - 1, room);
        assert.equal(s.instances.filter((i) => i.kind === 'next_previous').length, 2, room);
        if (w > 2) await page.screenshot({ path: path.join(shots, room + '.png') });
      });
  }
});
