// The shop in the browser, the way a player meets it: coins earned in the first
// world level buy a hat on the first shop visit, which the tutorial leads
// through; a star raises the jump skill and the hero then jumps higher; the
// coins video pays once. The page steps only when told (manual mode), and the
// save text carries one visit's result into the next page.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  all, clickRoom, first, k_accepted_save, keyTimeline, saved, shoot, state, step, stepUntil, useBrowser,
  waitForState,
} from './harness.mjs';

const k_timeline_file = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../assets/rooms/hd_level.run.txt');
const k_level_frames = 2200;
const k_tutorials_done = k_accepted_save + '6=1\n';                 // the tutorials behind, the shop never opened
const k_shop_known = k_tutorials_done + 'shop tutorial=3\n';        // the shop's notices behind too
const k_classic_hat = 250;

const env = useBrowser();
const kinds = (s) => new Set(s.instances.map((i) => i.kind));

// Clicks the dialog's button of `kind` once the box has come to rest.
async function press(page, kind) {
  await stepUntil(page, (st) => first(st, kind), 'the dialog\'s ' + kind, 120);
  await step(page, 60);
  const button = first(await state(page), kind);
  await clickRoom(page, button.x, button.y);
}

// The same, then lets the box slide out.
async function answer(page, kind) {
  await press(page, kind);
  return stepUntil(page, (st) => !first(st, 'question'), 'the dialog gone', 200);
}

// Plays the first world level's recorded run to the flag; the state at the end.
async function playFirstLevel(page) {
  await waitForState(page, (s) => s.room === 'hd_level');
  const timeline = keyTimeline(fs.readFileSync(k_timeline_file, 'utf8'));
  let frame = 0;
  for (const mark of [...new Set(timeline.map((e) => e.frame).concat([k_level_frames]))].sort((a, b) => a - b)) {
    if (mark > k_level_frames) break;
    if (mark > frame) {
      await step(page, mark - frame);
      frame = mark;
    }
    for (const e of timeline)
      if (e.frame === frame) await (e.down ? page.keyboard.down(e.key) : page.keyboard.up(e.key));
  }
  return state(page);
}

// The hero's highest rise in px over one held jump from where the level starts him.
async function jumpRise(page) {
  await waitForState(page, (s) => s.room === 'hd_level');
  await step(page, 40);  // landed and standing
  const ground = first(await state(page), 'player').y;
  await page.keyboard.down('Space');
  let top = ground;
  for (let n = 0; n < 40; n++) {
    await step(page, 1);
    top = Math.min(top, first(await state(page), 'player').y);
  }
  await page.keyboard.up('Space');
  return ground - top;
}

test('coins from a level buy a hat on the first shop visit, led by the tutorial, and the hero wears it', async () => {
  // A player fresh from the tutorials (their tiles are not needed here: without them no shop notice
  // stops the level), ten coins short of the classic hat; the level pays more than that.
  let save = k_accepted_save + 'money=' + (k_classic_hat - 10) + '\n';
  const level_page = { query: '?test=1&manual=1&room=hd_level', save, viewport: { width: 1920, height: 1080 } };
  await env.withGame(level_page, async ({ page }) => {
    const end = await playFirstLevel(page);
    assert.equal(first(end, 'goal').frame, 5, 'the flag is up');
    assert.ok(saved(end, 'money') >= k_classic_hat, 'the level paid for the hat: ' + saved(end, 'money'));
    save = end.save;
  });

  await env.withGame({ query: '?test=1&manual=1&room=menu', save }, async ({ page }) => {
    // The main menu's notice, then its lit Shop button.
    await answer(page, 'accept');
    let s = await stepUntil(page, (st) => st.room === 'menu', 'the menu');
    const shop = first(s, 'Shop');
    await step(page, 40);
    await clickRoom(page, shop.x, shop.y);
    s = await stepUntil(page, (st) => st.room === 'rm_shop' && first(st, 'ShopChange'), 'the shop', 120);
    assert.equal(saved(s, 'shop tutorial'), 1);

    // The shop's own notice; then only the page toggle answers.
    s = await answer(page, 'accept');
    await step(page, 40);
    s = await state(page);
    const coins = saved(s, 'money');
    const tabs = first(s, 'ShopButton');
    await clickRoom(page, 1005, 80);                                   // the right tab
    const buy1 = all(s, 'Buy').find((b) => b.pos === 1);
    await clickRoom(page, buy1.x, buy1.y);                             // a row
    s = await state(page);
    assert.equal(first(s, 'ShopButton').frame, tabs.frame, 'the tabs ignore the press');
    assert.ok(!first(s, 'question') && saved(s, 'money') === coins, 'the row ignores the press');

    const toggle = first(s, 'ShopChange');
    await clickRoom(page, toggle.x, toggle.y);
    s = await state(page);
    assert.equal(first(s, 'ShopChange').frame, 1, 'the skills page');
    assert.equal(saved(s, 'shop tutorial'), 2);
    s = await answer(page, 'accept');
    assert.equal(saved(s, 'shop tutorial'), 3, 'the tutorial is over');

    // Back to the hats; the classic hat is bought and worn.
    await clickRoom(page, toggle.x, toggle.y);
    s = await state(page);
    assert.equal(first(s, 'ShopChange').frame, 0);
    assert.equal(all(s, 'Buy').find((b) => b.pos === 1).frame, 0, 'the classic hat is for sale');
    // The red cap tried on shows on the preview's head; bought, it stays there.
    const preview = first(s, 'PlayerShop');
    const capPixels = async (name) => {
      const shot = await shoot(page, name);
      let red = 0;
      for (let y = preview.y - 260; y <= preview.y - 140; y += 4)
        for (let x = preview.x - 100; x <= preview.x + 100; x += 4) {
          const [r, g, b] = shot.at(x, y);
          if (r > 180 && g < 110 && b < 110) red++;
        }
      return red;
    };
    const bare = await capPixels('shop_preview_bare.png');
    const hat1 = all(s, 'Hat').find((h) => h.hat === 1);
    await clickRoom(page, hat1.x + 60, hat1.y + 60);
    const tried = await capPixels('shop_preview_tried.png');
    assert.ok(bare < 5 && tried > 100, 'the preview wears the cap tried on: ' + bare + ' -> ' + tried);
    await clickRoom(page, buy1.x, buy1.y);
    s = await answer(page, 'yes_button');
    assert.equal(saved(s, 'money'), coins - k_classic_hat, 'the price is paid');
    assert.equal(saved(s, 'classic hat'), 1);
    assert.equal(saved(s, 'hat'), 1, 'and the hat is worn');
    await step(page, 2);
    assert.equal(all(await state(page), 'Buy').find((b) => b.pos === 1).frame, 2, 'the row says Equipped');
    const worn = await capPixels('shop_preview_worn.png');
    assert.ok(worn > 100, 'the bought cap is worn: ' + worn);

    const exit = first(s, 'ShopExit');
    await clickRoom(page, exit.x, exit.y);
    s = await stepUntil(page, (st) => st.room === 'menu', 'back on the menu', 120);
    assert.equal(saved(s, 'player'), 1, 'the exit saved the hero');
    save = s.save;
  });
});

test('a star raises the jump skill, and the hero then jumps higher by the upgrade\'s figure', async () => {
  const before = k_shop_known + 'stars=1\n';
  let rise0 = 0;
  await env.withGame({ query: '?test=1&manual=1&room=hd_level', save: before }, async ({ page }) => {
    rise0 = await jumpRise(page);
  });

  let save = before;
  await env.withGame({ query: '?test=1&manual=1&room=rm_shop', save: before }, async ({ page }) => {
    let s = await stepUntil(page, (st) => first(st, 'ShopChange') && first(st, 'Upgrade'), 'the shop');
    await step(page, 5);
    const toggle = first(s, 'ShopChange');
    await clickRoom(page, toggle.x, toggle.y);
    s = await state(page);
    const jump = all(s, 'Upgrade').reduce((a, b) => (a.y < b.y ? a : b));  // the top row, JUMP
    await clickRoom(page, jump.x, jump.y);
    s = await answer(page, 'yes_button');
    assert.equal(saved(s, 'jump upgrade'), 1);
    assert.equal(saved(s, 'stars'), 0, 'the star is spent');
    save = s.save;
  });

  await env.withGame({ query: '?test=1&manual=1&room=hd_level', save }, async ({ page }) => {
    const rise1 = await jumpRise(page);
    // Jump speed 25 -> 25 + 1/1.5 px a step; under the same gravity the rise grows with its square.
    const expected = ((25 + 1 / 1.5) / 25) ** 2;
    assert.ok(Math.abs(rise1 / rise0 - expected) < 0.02, 'rise ' + rise0 + ' -> ' + rise1);
  });
});

test('the coins video pays its 250 coins once', async () => {
  await env.withGame({ query: '?test=1&manual=1&room=rm_shop', save: k_shop_known + 'money=5\n' },
    async ({ page }) => {
      let s = await stepUntil(page, (st) => first(st, 'ShopMore'), 'the shop');
      await step(page, 5);
      const more = first(s, 'ShopMore');
      await clickRoom(page, more.x, more.y);
      await press(page, 'yes_button');
      s = await stepUntil(page, (st) => saved(st, 'money') !== 5, 'the reward', 300);
      assert.equal(saved(s, 'money'), 255);
      s = await answer(page, 'accept');   // the thank-you notice
      await step(page, 60);
      s = await state(page);
      assert.equal(saved(s, 'money'), 255, 'paid once');
      assert.ok(kinds(s).has('ShopMore'));
    });
});
