// A new player's first minutes in the browser: the real game from its boot room
// on a fresh save that has only accepted the terms (consent.test.mjs meets the
// consent panel), a key on the title, then the first tutorial played to its flag
// with real key events. The page steps only when told (manual mode), so the keys
// land on the same frames as in the headless playthrough
// (tests/core/tutorial_playthrough_test.cpp) whatever the machine's speed: both
// play the one timeline in assets/rooms/hd_tutorial.run.txt.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { canvasBox, k_accepted_save, keyTimeline, screenshot, state, useBrowser, waitForState } from './harness.mjs';

const k_timeline_file = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../assets/rooms/hd_tutorial.run.txt');
const k_level_frames = 1700;
const k_screenshot_frame = 450;   // mid-level: past the first blocks, the HUD up
const k_flag_top_frame = 5;       // the goal's last frame: the flag is up
const k_title_limit = 600;        // steps the boot and the title may take at most

const env = useBrowser();

const step = (page, n) => page.evaluate((count) => window.brixo_test.step(count), n);
const kinds = (s) => new Set(s.instances.map((i) => i.kind));
const first = (s, kind) => s.instances.find((i) => i.kind === kind);

// Steps one at a time until `test(state)` holds; the state then.
async function stepUntil(page, test, what) {
  for (let n = 0; n < k_title_limit; n++) {
    await step(page, 1);
    const s = await state(page);
    if (test(s)) return s;
  }
  throw new Error('never reached: ' + what + '; room ' + (await state(page)).room);
}

// Values of one section of the save text ("key=value" lines, either side maybe quoted).
function saveSection(text, section) {
  const values = {};
  let inside = false;
  for (const raw of text.split(/\r?\n/)) {
    const line = raw.trim();
    const head = /^\[(.*)\]$/.exec(line);
    if (head) { inside = head[1] === section; continue; }
    const kv = /^"?([^"=]*)"?\s*=\s*"?([^"]*)"?$/.exec(line);
    if (inside && kv) values[kv[1].trim()] = Number(kv[2]);
  }
  return values;
}

test('a new player reaches the first tutorial from the title and plays it to the flag', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=rm_boot', save: k_accepted_save }, async ({ page }) => {
    const begun = await waitForState(page, (s) => s.frame > 0);
    // A fresh context: only the consent and what the title writes at once are in the file.
    assert.equal(saveSection(begun.save, 'save1')['1'], undefined, 'a fresh save: ' + begun.save);
    // The loop does not step a manual page on its own.
    await page.waitForTimeout(300);
    assert.equal((await state(page)).frame, begun.frame);

    await stepUntil(page, (s) => s.room === 'rm_press' && kinds(s).has('StartText'), 'the title');
    // A little time on the title, then a key as a player would press it.
    const onTitle = (await state(page)).frame;
    assert.equal(await step(page, 30), onTitle + 30, 'step(n) runs n steps');
    await page.keyboard.down('Enter');
    await step(page, 1);
    await page.keyboard.up('Enter');
    const rooms = [];
    const level = await stepUntil(page, (s) => {
      if (rooms[rooms.length - 1] !== s.room) rooms.push(s.room);
      return s.room === 'hd_tutorial';
    }, 'the first tutorial');
    assert.deepEqual(rooms.filter((r) => r !== 'rm_press'), ['rom_init', 'hd_tutorial']);
    for (const kind of ['player', 'control', 'goal', 'coinhd', 'coinblockhd', 'coinblockhd_powerup', 'brickhd'])
      assert.ok(kinds(level).has(kind), 'the tutorial holds a ' + kind);
    const flagAtStart = first(level, 'goal');
    assert.equal(flagAtStart.frame, 0, 'the flag is down');

    // The timeline: keys go down and up between steps, each batch of steps runs
    // up to the next change (the mid-level screenshot is taken at its frame).
    const timeline = keyTimeline(fs.readFileSync(k_timeline_file, 'utf8'));
    assert.ok(timeline.length > 0, 'a timeline in ' + k_timeline_file);
    const changes = new Set([k_level_frames, k_screenshot_frame]);
    for (const e of timeline) changes.add(e.frame);
    const marks = [...changes].filter((f) => f <= k_level_frames).sort((a, b) => a - b);
    let frame = 0, shot = null;
    for (const mark of marks) {
      if (mark > frame) {
        await step(page, mark - frame);
        frame = mark;
      }
      if (frame === k_screenshot_frame) shot = { image: await screenshot(page), state: await state(page) };
      if (frame === k_level_frames) break;
      for (const e of timeline) {
        if (e.frame === frame) await (e.down ? page.keyboard.down(e.key) : page.keyboard.up(e.key));
      }
    }

    const end = await state(page);
    assert.equal(end.room, 'hd_tutorial');
    assert.equal(end.frame, level.frame + k_level_frames);
    assert.ok(first(end, 'player'), 'the hero is alive at the end');
    assert.equal(first(end, 'goal').frame, k_flag_top_frame, 'the hero touched the flag and it is up');
    assert.ok(end.score > 0, 'score ' + end.score);
    const save = saveSection(end.save, 'save1');
    assert.ok(save['1'] >= 2, 'the tutorial is cleared in the save: ' + end.save);
    assert.ok(save['2'] >= 1, 'the next tutorial is open: ' + end.save);
    assert.equal(save['tutorial 1 best score'], end.score);
    // And the browser's copy of the file says the same.
    const stored = await page.evaluate(() => localStorage.getItem('super_brixo/gamedata.ini'));
    assert.ok(stored && saveSection(stored, 'save1')['1'] >= 2, 'stored: ' + stored);

    // Mid-level the canvas shows the level and the HUD's text.
    assert.ok(shot, 'a mid-level screenshot');
    assert.ok(first(shot.state, 'control'), 'the HUD is there mid-level');
    const box = await canvasBox(page);
    const colours = new Set();
    for (let y = box.top + 2; y < box.top + box.height - 2; y += 7)
      for (let x = box.left + 2; x < box.left + box.width - 2; x += 7)
        colours.add(shot.image.pixel(x, y).join(','));
    assert.ok(colours.size > 40, 'the canvas is not blank: ' + colours.size + ' colours');
    // The HUD's texts are white with a dark shadow: the best score on the left,
    // the level's name and the score in the middle, the coins on the right.
    const regions = { left: [0.02, 0.22], middle: [0.38, 0.62], right: [0.82, 0.98] };
    for (const [name, [from, to]] of Object.entries(regions)) {
      let light = 0, dark = 0;
      for (let y = box.top + 1; y < box.top + box.height * 0.07; y += 1)
        for (let x = box.left + box.width * from; x < box.left + box.width * to; x += 1) {
          const [r, g, b] = shot.image.pixel(x, y);
          if (r > 235 && g > 235 && b > 235) light++;
          if (r < 100 && g < 100 && b < 100) dark++;
        }
      assert.ok(light > 100 && dark > 50, `HUD text at the top ${name}: ${light} light, ${dark} dark pixels`);
    }
  });
});

test('manual stepping exists only on a test page that asks for it', async () => {
  for (const [query, hasQuery, hasStep] of [['?test=1', true, false], ['?manual=1', false, false],
                                           ['?test=1&manual=1', true, true]]) {
    await env.withGame({ query }, async ({ page }) => {
      await page.waitForFunction(() => document.getElementById('loading_screen').style.display === 'none');
      const exposed = await page.evaluate(() => ({
        query: !!window.brixo_test, step: !!(window.brixo_test && window.brixo_test.step),
      }));
      assert.deepEqual(exposed, { query: hasQuery, step: hasStep }, query);
      if (hasQuery && !hasStep) {
        // The loop steps the page itself.
        const s = await waitForState(page, (st) => st.frame > 0);
        await waitForState(page, (st) => st.frame > s.frame + 5);
      }
    });
  }
});
