// The levels in the browser: a new player plays the five tutorials one after another from the
// title, each to its flag with the timeline kept beside its room, and the last one's continue
// leads to the main menu; on a save with worlds 1 to 3 open, the level select starts each of
// their levels, and each room loads without a problem.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  all, first, k_accepted_save, openLevelSelect, playTimeline, startFromTitle, step, stepUntil, tap, useBrowser,
  waitForState,
} from './harness.mjs';

const rooms = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../assets/rooms');
const env = useBrowser();

const k_tutorials = ['hd_tutorial', 'hd_tutorial2', 'hd_tutorial3', 'hd_tutorial4', 'hd_tutorial5'];
// Level select tiles 6 to 20 are the first world's level and the fourteen after it.
const k_levels = ['hd_level', ...Array.from({ length: 14 }, (_, i) => `hd_level${i + 2}`)];
const k_first_level_tile = 6;
const k_runner_window = { width: 1920, height: 1080 };
const k_keys = ['ArrowRight', 'ArrowLeft', 'Space', 'KeyZ'];

test('a new player plays the five tutorials from the title into the main menu', async () => {
  // The window the headless runner stands in for: the view, and with it which far objects are
  // awake and where the platforms stand when the hero comes, is the one the timelines were made in.
  const page_setup = { query: '?test=1&manual=1&room=rm_boot', save: k_accepted_save, viewport: k_runner_window };
  await env.withGame(page_setup, async ({ page }) => {
    await waitForState(page, (s) => s.frame > 0);
    await startFromTitle(page);
    for (const room of k_tutorials) {
      let s = await stepUntil(page, (st) => st.room === room, room, 900);
      assert.deepEqual(s.log, [], room + ' loads without a problem');
      s = await playTimeline(page, path.join(rooms, room + '.run.txt'));
      s = await stepUntil(page, (st) => first(st, 'level_complete') || all(st, 'player').length === 0,
        'the end of ' + room, 900);
      assert.ok(first(s, 'level_complete'), room + ': the hero reached the flag');
      // The player lets go of the keys there: a key held on would run on into the next room.
      for (const key of k_keys) await page.keyboard.up(key);
      await step(page, 60);
      await tap(page, 'Enter');  // continue has the focus
    }
    const s = await stepUntil(page, (st) => st.room === 'menu', 'the main menu', 900);
    assert.deepEqual(s.log, []);
  });
});

test('with worlds 1 to 3 open, the level select starts each of their levels', async () => {
  const open = Array.from({ length: 20 }, (_, i) => `${i + 1}=1`).join('\n');
  for (const [i, room] of k_levels.entries()) {
    const tile = k_first_level_tile + i;
    await env.withGame({ query: '?test=1&manual=1&room=level_select', save: k_accepted_save + open + '\n' },
      async ({ page }) => {
        await openLevelSelect(page, () => tap(page, 'Enter'));
        await step(page, 5);
        // Tiles stand in columns of two: right to the tile's column, down to its row.
        for (let c = 0; c < Math.floor((tile - 1) / 2); c++) await tap(page, 'ArrowRight');
        if ((tile - 1) % 2) await tap(page, 'ArrowDown');
        await tap(page, 'Enter');
        const s = await stepUntil(page, (st) => st.room !== 'level_select', 'tile ' + tile + '\'s room', 120);
        assert.equal(s.room, room, 'tile ' + tile);
        const played = await stepUntil(page, (st) => first(st, 'player'), room + '\'s hero', 120);
        assert.deepEqual(played.log, [], room + ' loads without a problem');
      });
  }
});
