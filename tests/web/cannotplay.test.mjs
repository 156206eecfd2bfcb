// Where the app cannot play, the page says so instead of showing its rising sun for ever: a sleeping cat for
// the child, and a line for the grown-up in the device's language. Where the browser keeps no documents, the
// app plays on.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { AppPage, FOUR_THREE, SIXTEEN_NINE, launch, newTablet } from './support/browser.mjs';
import { reachMainMenu, withSiteAndBrowser } from './support/daybook.mjs';
import { SITE } from './support/site.mjs';

const fixture = withSiteAndBrowser();
const UPRIGHT = { width: 720, height: 1280 };
const PACKS = JSON.parse(readFileSync(join(SITE, 'packs.json'), 'utf8')).packs;
const packFile = (name) => '/' + PACKS.find((pack) => pack.name === name).file;

// What the grown-up reads, in a few of the languages.
const LINES = {
  graphics: { 'en-US': /^This browser cannot draw the game\..*graphics acceleration/,
              'de-DE': /^Dieser Browser kann das Spiel nicht darstellen\..*Grafikbeschleunigung/ },
  load: { 'en-US': /^The game could not be loaded\. Check the internet connection/,
          'de-DE': /^Das Spiel konnte nicht geladen werden\. Prüfen Sie die Internetverbindung/ },
  engine: { 'fr-FR': /^Ce navigateur est trop ancien pour le jeu\. Mettez-le à jour/ },
  start: { 'en-US': /^The game could not start\. Close it and open it again/ },
};
const LANGUAGE_TAGS = { 'en-US': 'en', 'de-DE': 'de', 'fr-FR': 'fr' };
// The sleeping cat's fur.
const FUR = [0xb9, 0xae, 0xe8];

let blind;
before(async () => {
  blind = await launch({ args: ['--disable-3d-apis'] });
});
after(() => blind?.close());

/// The share of the picture's pixels within `tolerance` of the colour in every channel.
function shareOf(picture, colour, tolerance = 12) {
  let count = 0;
  for (let i = 0; i < picture.rgba.length; i += 4)
    if (colour.every((value, c) => Math.abs(picture.rgba[i + c] - value) <= tolerance))
      ++count;
  return count / (picture.width * picture.height);
}

/// A script that gives the browser that language, as a device set to it would.
const speaking = (locale) => new Function(`
  Object.defineProperty(Navigator.prototype, 'language', { get: () => '${locale}' });
  Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['${locale}'] });`);

/// Why the page says that the app cannot play, if it does.
const reasonShown = (app) => app.page.evaluate(() => document.getElementById('cannot').dataset.reason ?? null);

/// Waits until the page says that the app cannot play, tapping its first screen if it asks for a tap, and
/// returns what it shows then.
async function waitForCannotPlay(app, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const state = await app.page.evaluate(() => {
      const shown = (id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return box.width > 0 && box.height > 0 && getComputedStyle(document.getElementById(id)).display !== 'none';
      };
      const line = document.getElementById('cannot-line');
      const box = line.getBoundingClientRect();
      return { cannot: shown('cannot'), tap: shown('tap'), line: line.textContent, lang: line.lang,
               lineInside: box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth,
               // What lies on top in the middle of the screen.
               onTop: document.elementFromPoint(innerWidth / 2, innerHeight / 2).closest('.screen')?.id,
               drawn: window.Module?.daybookPage?.firstFrameAt !== undefined };
    });
    if (state.cannot)
      return state;
    if (state.tap)
      await app.tapPage(app.viewport.width / 2, app.viewport.height / 2);
    if (Date.now() > end) {
      await app.shot('timeout-instead');
      throw new Error(`The page did not say in ${timeout} ms that the app cannot play`);
    }
    await app.wait(200);
  }
}

/// Opens the site and checks that the page soon says why the app cannot play, with its picture, in the
/// browser's language; takes a shot of it.
async function expectCannotPlay(browser, { reason, viewport, locale, folder, timeout, initScripts = [] }) {
  const context = await newTablet(browser, { viewport, initScripts: [speaking(locale), ...initScripts] });
  try {
    const started = Date.now();
    const app = await AppPage.open(context, fixture.site.url, folder);
    const state = await waitForCannotPlay(app, timeout);
    assert.match(state.line, LINES[reason][locale]);
    assert.equal(state.lang, LANGUAGE_TAGS[locale]);
    assert.ok(state.lineInside, 'the line lies on the screen');
    assert.equal(state.onTop, 'cannot', 'the picture covers whatever the page showed before');
    assert.notEqual(state.drawn, true, 'the app drew nothing');
    assert.equal(await reasonShown(app), reason);
    // The picture is drawn: the cat lies on the grass.
    const shot = await app.shot('cannot-play');
    assert.ok(shareOf(shot, FUR) > 0.01, `the cat's fur covers ${(shareOf(shot, FUR) * 100).toFixed(2)}%`);
    return { app, context, seconds: (Date.now() - started) / 1000 };
  } catch (failure) {
    await context.close();
    throw failure;
  }
}

for (const [shape, viewport, locale] of [['4x3', FOUR_THREE, 'en-US'], ['16x9', SIXTEEN_NINE, 'de-DE'],
                                         ['upright', UPRIGHT, 'en-US']]) {
  test(`without WebGL the page says that this browser cannot draw the game (${shape}, ${locale})`, async () => {
    const { context, app } = await expectCannotPlay(blind, { reason: 'graphics', viewport, locale, timeout: 60000,
                                                             folder: `cannot-draw-${shape}` });
    try {
      assert.ok(app.log.some((line) => /OpenGL ES 3\.0 is not available/.test(line)), 'the app says why');
    } finally {
      await context.close();
    }
  });
}

for (const [shape, viewport, locale] of [['4x3', FOUR_THREE, 'de-DE'], ['16x9', SIXTEEN_NINE, 'en-US']]) {
  test(`with the first pack refused every time the page says that the game could not be loaded (${shape}, ` +
       `${locale})`, async () => {
    fixture.site.refuse(new RegExp('^' + packFile('first') + '$'));
    try {
      const { context, seconds } = await expectCannotPlay(fixture.browser, { reason: 'load', viewport, locale,
                                                                            timeout: 30000,
                                                                            folder: `cannot-load-${shape}` });
      await context.close();
      // A few tries, a second apart and then slower, and no more.
      assert.ok(seconds > 5, `it waited only ${seconds} s`);
    } finally {
      fixture.site.refuse(null);
    }
  });
}

// What Chromium cannot be made to lack, a script takes away before the page runs.
const BROWSERS = {
  'without WebAssembly': () => delete window.WebAssembly,
  'where the program cannot be made': () => {
    WebAssembly.instantiate = () => Promise.reject(new WebAssembly.LinkError('import object field is missing'));
  },
};
for (const [browser, reason, locale] of [['without WebAssembly', 'engine', 'fr-FR'],
                                         ['where the program cannot be made', 'start', 'en-US']]) {
  test(`${browser} the page says so`, async () => {
    const { context } = await expectCannotPlay(fixture.browser, { reason, viewport: SIXTEEN_NINE, locale,
                                                                  timeout: 30000, initScripts: [BROWSERS[browser]],
                                                                  folder: `cannot-${reason}` });
    await context.close();
  });
}

test('a pack that a scene waits for and that comes at last lets the app go on', async () => {
  const context = await newTablet(fixture.browser, { viewport: SIXTEEN_NINE, initScripts: [speaking('en-US')] });
  fixture.site.refuse(new RegExp('^' + packFile('menus') + '$'));
  try {
    const app = await AppPage.open(context, fixture.site.url, 'cannot-load-menu');
    await app.waitForFirstFrame();
    // The splashes play; the main menu waits for its pack.
    const state = await waitForCannotPlay(app, 60000);
    assert.match(state.line, LINES.load['en-US']);
    assert.equal(state.drawn, true);
    await app.shot('cannot-play');
    fixture.site.refuse(null);
    await reachMainMenu(app, 'menu-at-last');
    assert.equal(await reasonShown(app), null);
  } finally {
    fixture.site.refuse(null);
    await context.close();
  }
});

test('where the browser keeps no documents the app plays on', async () => {
  const refuseStorage = () => {
    Object.defineProperty(window, 'indexedDB', {
      get: () => ({ open() { throw new DOMException('The user denied permission', 'SecurityError'); } }),
    });
  };
  const context = await newTablet(fixture.browser, { initScripts: [refuseStorage] });
  try {
    const app = await AppPage.open(context, fixture.site.url, 'no-storage');
    await reachMainMenu(app);
    const status = await app.status();
    assert.equal(status.storageRefused, true);
    assert.equal(await reasonShown(app), null);
    assert.deepEqual(app.errors, []);
  } finally {
    await context.close();
  }
});
