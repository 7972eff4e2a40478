// What happens between navigation and the first frame of the web build: when each file
// arrived, and the loader's and the program's marks (performance.mark, ms from navigation),
// for a few fresh tabs of one browser and for the first page of a newly started browser.
// Run: node benchmarks/web/load_timeline.mjs (BRIXO_DIST picks the build, default build/web/dist).
import { dist, launch, openGame, startServer } from '../../tests/browser/harness.mjs';

const k_tabs = 3;

async function timeline(browser, url) {
  const { page, context } = await openGame(browser, url, { query: '' });
  try {
    await page.waitForFunction(() => performance.getEntriesByName('brixo-first-frame').length > 0, null,
      { timeout: 30000 });
    return await page.evaluate(() => {
      const rows = [];
      for (const e of performance.getEntriesByType('resource')) {
        const name = e.name.replace(/^.*\//, '') || e.name;
        rows.push([e.startTime, `${name} requested`], [e.responseEnd, `${name} arrived (${(e.encodedBodySize / 1024).toFixed(0)} KB)`]);
      }
      const nav = performance.getEntriesByType('navigation')[0];
      if (nav) rows.push([nav.responseEnd, 'page arrived'], [nav.domContentLoadedEventEnd, 'page parsed']);
      for (const m of performance.getEntriesByType('mark')) rows.push([m.startTime, m.name]);
      for (const m of performance.getEntriesByType('measure')) rows.push([m.startTime + m.duration, `${m.name} ends (${m.duration.toFixed(1)} ms)`]);
      return rows.sort((a, b) => a[0] - b[0]);
    });
  } finally {
    await context.close();
  }
}

const print = (title, rows) => {
  console.log(title);
  for (const [t, what] of rows) console.log(`  ${t.toFixed(1).padStart(8)} ms  ${what}`);
};

const server = await startServer();
try {
  console.log(`load timeline of ${dist}`);
  const fresh = await launch();
  try {
    print('first page of a new browser', await timeline(fresh, server.url));
    for (let i = 0; i < k_tabs; ++i) print(`fresh tab ${i + 1} of the running browser`, await timeline(fresh, server.url));
  } finally {
    await fresh.close();
  }
} finally {
  await server.close();
}
