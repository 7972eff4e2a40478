// Page services: the loading-bar functions, the portal module (stand-in and a
// portal's own script), the page bridge, and sound unlocked by a gesture.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { canvasBox, probe, state, stats, useBrowser, waitForRoom, waitForState } from './harness.mjs';

const env = useBrowser();

// Calls a loading-bar function in the page at a fixed clock.
function loadbar(page, name, now, key, args = [0, 1, 1000, 600, 1200, 100]) {
  return page.evaluate(([n, t, k, a]) => {
    const real = Date.now;
    Date.now = () => t;
    try { return window[n](k, ...a); } finally { Date.now = real; }
  }, [name, now, key, args]);
}

test('the loading-bar functions answer by key', async () => {
  await env.withGame({ deviceScaleFactor: 2, allowErrors: true }, async ({ page }) => {
    await page.waitForFunction(() => typeof window.imgloadbar === 'function');
    // 1200 px strip at 1000 ms: frame 13 mod 12 = 1.
    assert.deepEqual(await loadbar(page, 'imgloadbar', 1000, 'image_rect'), [100, 0, 100, 100]);
    assert.deepEqual(await loadbar(page, 'imgloadbar', 899, 'image_rect'), [1100, 0, 100, 100]);
    assert.equal(await loadbar(page, 'imgloadbar', 0, 'background_color'), 2763306);
    assert.equal(await loadbar(page, 'imgloadbar', 0, 'bar_background_color'), 2368056);
    assert.equal(await loadbar(page, 'imgloadbar', 0, 'bar_width'), 450, 'round(1000 x 0.9) / pixel ratio 2');
    assert.equal(await loadbar(page, 'imgloadbar', 0, 'bar_offset'), 10);
    assert.equal(await loadbar(page, 'imgloadbar', 0, 'no_such_key'), undefined);
    // kelu: 4 frames of 500 ms; 1999 ms is frame 3.
    assert.deepEqual(await loadbar(page, 'kelu_loadbar', 1999, 'image_rect'), [900, 0, 0, 0]);
    assert.equal(await loadbar(page, 'kelu_loadbar', 0, 'bar_width'), 600, 'not divided by the pixel ratio');
    assert.equal(await loadbar(page, 'kelu_loadbar', 0, 'bar_border_color'), '#002B50');
    assert.equal(await loadbar(page, 'kelu_loadbar', 0, 'bar_offset'), 0);
    assert.equal(await loadbar(page, 'kelu_loadbar', 0, 'image_width'), undefined);
  });
});

test('without a portal script every break is answered once, later, by the stand-in', async () => {
  await env.withGame({}, async ({ page }) => {
    await waitForRoom(page);
    const answers = await page.evaluate(() => new Promise((resolve) => {
      const got = [];
      const inside = [];
      for (const op of [0, 1, 2, 3]) {
        let returned = false;
        BrixoPortal.call(op, (watched, kind) => { got.push([op, watched, kind]); inside.push(!returned); });
        returned = true;
      }
      BrixoPortal.call(4, () => got.push('start answered'));
      BrixoPortal.call(5, () => got.push('stop answered'));
      setTimeout(() => resolve({ got, inside }), 100);
    }));
    assert.deepEqual(answers.got,
      [[0, true, ''], [1, true, 'RewardedBreak'], [2, true, 'RewardedBreak'], [3, true, 'RewardedBreak']]);
    assert.ok(answers.inside.every((x) => !x), 'never inside the call');

    // Through the game: B asks for a rewarded break.
    await page.keyboard.press('KeyB');
    await waitForState(page, (st) => probe(st).portal_answers === 1);
    await page.keyboard.press('KeyB');
    const s = await waitForState(page, (st) => probe(st).portal_answers === 2);
    assert.equal(probe(s).portal_watched, true);
    assert.equal(probe(s).portal_kind, 'RewardedBreak');
    await page.waitForTimeout(200);
    assert.equal(probe(await waitForState(page, () => true)).portal_answers, 2, 'exactly one answer per break');
  });
});

test("a portal's own script answers breaks; failure and silence count as not watched", async () => {
  await env.withGame({
    init: () => {
      window.portalLog = [];
      window.KeluPortal = {
        mode: 'watched',
        commercialBreak() { portalLog.push('commercial'); return Promise.resolve(); },
        rewardedBreak() {
          portalLog.push('rewarded ' + this.mode);
          if (this.mode === 'watched') return Promise.resolve(true);
          if (this.mode === 'skipped') return Promise.resolve(false);
          if (this.mode === 'throws') throw new Error('no ads today');
          return new Promise(() => {});  // silent
        },
        gameplayStart() { portalLog.push('start'); },
        gameplayStop() { portalLog.push('stop'); },
      };
    },
  }, async ({ page }) => {
    await waitForRoom(page);
    await page.evaluate(() => { BrixoPortal.timeout_ms = 300; });
    const results = [];
    for (const mode of ['watched', 'skipped', 'throws', 'silent']) {
      await page.evaluate((m) => { window.KeluPortal.mode = m; }, mode);
      const before = probe(await waitForState(page, () => true)).portal_answers;
      await page.keyboard.press('KeyB');
      const s = await waitForState(page, (st) => probe(st).portal_answers === before + 1);
      results.push([mode, probe(s).portal_watched, probe(s).portal_kind]);
    }
    assert.deepEqual(results, [
      ['watched', true, 'RewardedBreak'], ['skipped', false, 'RewardedBreak'],
      ['throws', false, 'RewardedBreak'], ['silent', false, 'RewardedBreak']]);
    const log = await page.evaluate(() => window.portalLog);
    assert.deepEqual(log.filter((l) => l.startsWith('rewarded')),
      ['rewarded watched', 'rewarded skipped', 'rewarded throws', 'rewarded silent']);
  });
});

test("the title's commercial break is answered by the stand-in, and the sound is set back from mute", async () => {
  const step = (page, n) => page.evaluate((count) => window.brixo_test.step(count), n);
  // mute 1 proves the answer reached the game: nothing else on the title touches the gain.
  for (const [mute, gain] of [[0, 1], [1, 0]]) {
    await env.withGame({
      query: '?test=1&manual=1&room=rm_boot',
      init: `localStorage.setItem('super_brixo/gamedata.ini', '[save1]\\ngdpr=0\\nmute=${mute}\\n');`,
    }, async ({ page }) => {
      await waitForState(page, (s) => s.frame > 0);
      const onTitle = (st) => st.room === 'rm_press' && st.instances.some((i) => i.kind === 'StartText');
      let s = await state(page);
      for (let n = 0; n < 600 && !onTitle(s); n++) {
        await step(page, 1);
        s = await state(page);
      }
      assert.equal(s.room, 'rm_press', 'the title');
      assert.equal(s.master_gain, 1);
      assert.equal(s.portal_pending, 0);
      // Watch the page's portal module from the game's side of it.
      await page.evaluate(() => {
        window.portalLog = { calls: [], answers: [] };
        const call = BrixoPortal.call;
        BrixoPortal.call = (op, deliver) => {
          portalLog.calls.push(op);
          call(op, (watched, kind) => { portalLog.answers.push([op, watched, kind]); deliver(watched, kind); });
        };
      });

      const box = await canvasBox(page);
      await page.mouse.move(box.left + box.width / 2, box.top + box.height / 2);
      await page.mouse.down();
      await step(page, 1);
      await page.mouse.up();
      const asked = await state(page);
      assert.equal(asked.portal_pending, 1, 'the press asked for a break');
      await page.waitForFunction(() => window.portalLog.answers.length > 0);
      await step(page, 1);
      const after = await state(page);
      assert.equal(after.portal_pending, 0, 'answered');
      assert.equal(after.master_gain, gain, 'mute ' + mute);
      assert.equal(after.room, 'rm_press', 'the fade goes on meanwhile');
      assert.deepEqual(await page.evaluate(() => window.portalLog), { calls: [0], answers: [[0, true, '']] });
    });
  }
});

test('the page bridge defines, calls and runs page script', async () => {
  await env.withGame({}, async ({ page }) => {
    await waitForRoom(page);
    await page.keyboard.press('KeyJ');
    const s = await waitForState(page, (st) => probe(st).bridge_result === 42);
    assert.ok(s);
    assert.equal(await page.evaluate(() => window.brixo_probe_ran), 1);
    assert.equal(await page.evaluate(() => typeof window.brixo_probe_double), 'undefined',
      'page functions stay out of the global scope');
  });
});

test('sound starts only after a gesture, and a one-shot ends on its own', async () => {
  await env.withGame({}, async ({ page }) => {
    await waitForRoom(page);
    assert.equal((await stats(page)).audio_running, false, 'silent before any gesture');
    await page.mouse.click(50, 50);
    await page.waitForFunction(() => window.brixo_test.stats().audio_running, null, { timeout: 5000 });
    await page.keyboard.press('KeyM');
    await waitForState(page, (st) => probe(st).sound_playing);
    // sfx_coin lasts 0.38 s.
    await waitForState(page, (st) => !probe(st).sound_playing, 3000);
  });
});

test('past the voice cap the lowest priority gives way, and pitch shortens a playing sound', async () => {
  await env.withGame({}, async ({ page }) => {
    await waitForRoom(page);
    await page.keyboard.press('KeyK');
    const s = await waitForState(page, (st) => probe(st).key_presses === 1);
    assert.equal(probe(s).cap_low_played, false, 'a lower priority than every voice is not played');
    assert.equal(probe(s).cap_high_played, true, 'a higher priority replaces the lowest voice');

    // sfx_death lasts 1.18 s; at pitch 4 it is over in about 0.3 s.
    await page.keyboard.press('KeyH');
    await waitForState(page, (st) => probe(st).fast_playing);
    const started = Date.now();
    await waitForState(page, (st) => !probe(st).fast_playing, 3000);
    assert.ok(Date.now() - started < 900, 'ended after ' + (Date.now() - started) + ' ms');
  });
});
