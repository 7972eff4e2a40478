// The first world level's enemies in the browser: the recorded run shoots a
// snail beyond the rising saw and jumps from the step onto a shroom. Each
// leaves a falling corpse, the score rises, and the hero reaches the flag.
// The page has run the room's first step before the test can press a key, so
// its keys land one frame later than in the headless run of the same timeline
// (tests/core/level_rooms_test.cpp); the run allows for that.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { keyTimeline, state, useBrowser, waitForState } from './harness.mjs';

const k_timeline_file = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../assets/rooms/hd_level.run.txt');
const k_level_frames = 2200;
const k_shot_frame = 1480;     // the shot leaves the hero
const k_shot_done = 1545;      // ... and has reached the snail (its corpse still falling)
const k_stomp_from = 1760;     // the hero comes down onto the shroom
const k_stomp_done = 1800;

const env = useBrowser();
const step = (page, n) => page.evaluate((count) => window.brixo_test.step(count), n);
const count = (s, kind) => s.instances.filter((i) => i.kind === kind).length;

test('in the first world level a shot kills a walker and a stomp leaves a corpse and scores', async () => {
  // The headless run's window: the view's width, and so what the hero keeps active, follows it.
  const page_setup = { query: '?test=1&manual=1&room=hd_level', viewport: { width: 1920, height: 1080 } };
  await env.withGame(page_setup, async ({ page }) => {
    const begun = await waitForState(page, (s) => s.room === 'hd_level');
    assert.equal(count(begun, 'snail'), 3, 'three snails in the level');
    assert.equal(count(begun, 'shroom'), 1);
    const timeline = keyTimeline(fs.readFileSync(k_timeline_file, 'utf8'));
    const seen = {};
    const marks = new Set([k_shot_frame, k_shot_done, k_stomp_from, k_stomp_done, k_level_frames]);
    for (const e of timeline) marks.add(e.frame);
    let frame = 0;
    for (const mark of [...marks].filter((f) => f <= k_level_frames).sort((a, b) => a - b)) {
      if (mark > frame) {
        await step(page, mark - frame);
        frame = mark;
      }
      if ([k_shot_frame, k_shot_done, k_stomp_from, k_stomp_done].includes(frame)) seen[frame] = await state(page);
      if (frame === k_level_frames) break;
      for (const e of timeline)
        if (e.frame === frame) await (e.down ? page.keyboard.down(e.key) : page.keyboard.up(e.key));
    }

    // The shot: one snail fewer (the others walk on, some deactivated far behind), a corpse, score.
    const snails = (s) => s.instances.filter((i) => i.kind === 'snail').length;
    assert.equal(snails(seen[k_shot_done]), snails(seen[k_shot_frame]) - 1, 'the shot snail is gone');
    assert.ok(count(seen[k_shot_done], 'npc_death') >= 1, 'it left a corpse');
    assert.ok(seen[k_shot_done].score > seen[k_shot_frame].score, 'the hit scored');
    // The stomp: the shroom becomes a corpse and the score rises.
    assert.equal(count(seen[k_stomp_from], 'shroom'), 1, 'the shroom is there before the stomp');
    assert.equal(count(seen[k_stomp_done], 'shroom'), 0, 'stomped');
    assert.ok(count(seen[k_stomp_done], 'npc_death') >= 1, 'its corpse falls');
    assert.ok(seen[k_stomp_done].score >= seen[k_stomp_from].score + 200, 'the stomp scored');

    const end = await state(page);
    assert.ok(end.instances.some((i) => i.kind === 'player'), 'the hero is alive at the end');
    assert.equal(end.instances.find((i) => i.kind === 'goal').frame, 5, 'the flag is up');
  });
});
