// The page as an app on a phone: its web app manifest and icons, what makes it installable, the
// service worker that keeps it for playing offline, the picture it shows held upright, and the
// layers it keeps when the phone turns. Played by touch in Debian's chromium; nothing leaves
// this machine.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  enterLevel, launchBrowser, newContext, openGame, servePage, sizes, state, toLevelSelect, touch, waitForScreen,
} from './harness.mjs';

let server, browser;

before(async () => {
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// Waits until `check` (run in the page, it may be async) answers true.
async function until(page, check, timeout = 20000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(check))) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${check}`);
    await page.waitForTimeout(200);
  }
}

// The size of a PNG the page serves, read in the browser.
const imageSize = (page, url) => page.evaluate(async (u) => {
  const r = await fetch(u);
  if (!r.ok || r.headers.get('content-type') !== 'image/png') return { status: r.status, type: r.headers.get('content-type') };
  const bitmap = await createImageBitmap(await r.blob());
  return { width: bitmap.width, height: bitmap.height };
}, url);

describe('the page as an installable app', () => {
  let context, page, problems;

  before(async () => {
    ({ context, problems } = await newContext(browser, sizes.phoneLandscape, server.url));
    page = await openGame(context, server.url);
  });
  after(async () => context?.close());

  test('the manifest parses and names its icons, each of the size it says', async () => {
    const link = await page.evaluate(() => document.querySelector('link[rel=manifest]')?.getAttribute('href'));
    assert.ok(link, 'the page links its manifest');
    const manifest = await page.evaluate(async (href) => {
      const r = await fetch(href);
      return { type: r.headers.get('content-type'), body: await r.text() };
    }, link);
    assert.equal(manifest.type, 'application/manifest+json');
    const m = JSON.parse(manifest.body);
    assert.equal(m.name, 'Snowbound');
    assert.ok(m.short_name && m.short_name.length <= 12, `short name ${m.short_name}`);
    assert.equal(m.display, 'fullscreen');
    assert.equal(m.orientation, 'landscape');
    assert.match(m.theme_color, /^#[0-9a-f]{6}$/i);
    assert.match(m.background_color, /^#[0-9a-f]{6}$/i);
    const sizesOf = (purpose) => m.icons.filter((i) => (i.purpose || 'any').split(' ').includes(purpose)).map((i) => i.sizes);
    assert.ok(sizesOf('any').includes('192x192') && sizesOf('any').includes('512x512'), JSON.stringify(m.icons));
    assert.ok(sizesOf('maskable').length > 0, 'a maskable icon');
    for (const icon of m.icons) {
      const [w, h] = icon.sizes.split('x').map(Number);
      assert.deepEqual(await imageSize(page, new URL(icon.src, server.url).href), { width: w, height: h }, icon.src);
    }
    const touchIcon = await page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]')?.href);
    assert.deepEqual(await imageSize(page, touchIcon), { width: 180, height: 180 });
  });

  test('the service worker is active after the first visit, and takes the page over on the next', async () => {
    await until(page, async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.active && r.active.state === 'activated');
    });
    await page.reload();
    assert.ok(await page.evaluate(() => window.snowbound.ready));
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the reloaded page is the worker\'s');
  });

  test('what the browser asks of an installable app holds (checked by hand, as its audit would)', async () => {
    const cdp = await context.newCDPSession(page);
    // Chromium's own verdict, where this build can give it.
    const verdict = await cdp.send('Page.getInstallabilityErrors').catch(() => null);
    // A test's browser context is a private window, where nothing installs; every other
    // reason would count.
    const reasons = (verdict ? verdict.installabilityErrors : []).filter((e) => e.errorId !== 'in-incognito');
    assert.deepEqual(reasons, [], JSON.stringify(reasons));
    const checks = await page.evaluate(async () => {
      const m = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const start = new URL(m.start_url, location.href).href;
      const offline = await caches.match(start);
      return {
        secure: window.isSecureContext,
        controlled: !!navigator.serviceWorker.controller,
        startInScope: start.startsWith(new URL(m.scope, location.href).href),
        startCached: !!offline,
        viewport: !!document.querySelector('meta[name=viewport]'),
        themeColour: document.querySelector('meta[name=theme-color]')?.content === m.theme_color,
      };
    });
    assert.deepEqual(checks, { secure: true, controlled: true, startInScope: true, startCached: true, viewport: true,
                               themeColour: true });
  });

  test('with the network cut, a reload reaches the title and level 1 plays', async () => {
    await context.setOffline(true);
    try {
      await page.reload();
      assert.ok(await page.evaluate(() => window.snowbound.ready));
      await toLevelSelect(page);
      await enterLevel(page, 1);
      await page.waitForTimeout(1000);
      await touch(page, 'next_btn');
      await page.waitForFunction(() => window.snowbound.state().level.label === 's2', null, { timeout: 5000 });
      await touch(page, 'thinks16');
      await page.waitForFunction(() => window.snowbound.state().level.strip.slots[0] === 16, null, { timeout: 5000 });
    } finally {
      await context.setOffline(false);
    }
  });

  test('the console showed no error', () => {
    assert.deepEqual(problems, []);
  });
});

describe('on a phone', () => {
  test('held upright it shows the picture of a phone turning, and sideways the game', async () => {
    const { context, problems } = await newContext(browser, sizes.phonePortrait, server.url);
    try {
      const page = await openGame(context, server.url);
      await waitForScreen(page, 'playPage');
      const upright = await page.evaluate(() => {
        const turn = document.getElementById('turn');
        const top = document.elementFromPoint(window.innerWidth / 2, window.innerHeight / 2);
        const r = turn.getBoundingClientRect();
        return { shown: getComputedStyle(turn).display !== 'none', onTop: turn.contains(top),
                 covers: r.width >= window.innerWidth && r.height >= window.innerHeight,
                 words: turn.textContent.trim() };
      });
      assert.deepEqual(upright, { shown: true, onTop: true, covers: true, words: '' });
      await page.setViewportSize(sizes.phoneLandscape.viewport);
      await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'none');
      assert.equal((await state(page)).screen.label, 'playPage');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('a phone turned and back keeps one size\'s layers, not both', async () => {
    const { context, problems } = await newContext(browser, sizes.phoneLandscape, server.url);
    try {
      const page = await openGame(context, server.url);
      await waitForScreen(page, 'playPage');
      // Long enough for the pauses to draw ahead what the title's Play leads to.
      const settled = () => page.waitForTimeout(2500).then(() => page.evaluate(() => window.snowbound.redrawn()));
      const sideways = await settled();
      await page.setViewportSize(sizes.phonePortrait.viewport);
      const upright = await settled();
      assert.notDeepEqual(upright.canvas, sideways.canvas);
      assert.ok(upright.layerBytes < sideways.layerBytes, `upright ${upright.layerBytes} B, sideways ${sideways.layerBytes} B`);
      await page.setViewportSize(sizes.phoneLandscape.viewport);
      const back = await settled();
      assert.deepEqual(back.canvas, sideways.canvas);
      // Without the drop the cache would hold both sizes' layers: the two figures added up.
      assert.ok(back.layerBytes <= sideways.layerBytes * 1.1,
                `back ${back.layerBytes} B against ${sideways.layerBytes} B before turning`);
      assert.ok(back.layerBytes <= back.limitBytes);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
