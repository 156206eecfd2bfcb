// The page's first picture is the app's own splash, and the splashes lead to the main menu as on the desktop.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { AppPage, FOUR_THREE, SIXTEEN_NINE, newTablet } from './support/browser.mjs';
import { desktop, inEachEngine, reachMainMenu } from './support/daybook.mjs';
import { differingShare } from './support/png.mjs';

inEachEngine((fixture) => {

  for (const [shape, viewport] of [['4x3', FOUR_THREE], ['16x9', SIXTEEN_NINE]]) {
    test(`the splashes lead to the main menu on a ${shape} screen`, async () => {
      const context = await newTablet(fixture.browser, { viewport });
      try {
        const app = await AppPage.open(context, fixture.site.url, `menu-${shape}`);
        await app.shot('loading');
        await app.waitForFirstFrame();
        const first = await app.shot('first-picture');
        assert.ok(differingShare(first, desktop('menu', viewport)) > 0.5, 'the first picture is not the menu');
        // Drawn with the pictures that the browser decoded, the splash looks as it does on the desktop once it
        // has faded in: before its egg hatches or, when a busy machine made the first shot late, after.
        const splash = [desktop('splash', viewport), desktop('hatched', viewport)];
        if (Math.min(...splash.map((still) => differingShare(first, still))) > 0.02)
          await app.waitForPicture(splash, { share: 0.02, timeout: 3000, name: 'splash', what: 'the splash' });
        await reachMainMenu(app);
        assert.equal(await app.evaluate(() => Module.SDL2.audioContext.state), 'running', 'the sound is off');
        const status = await app.status();
        assert.equal(status.storageRefused, false, 'the browser keeps the documents');
        assert.ok(status.installed.includes('first'));
        assert.ok(status.picturesTaken >= 2, `the app took ${status.picturesTaken} of the page's pictures`);
        assert.deepEqual(await app.errorsNow(), []);
      } finally {
        await context.close();
      }
    });
  }

  test('on a screen of two pixels to a point the app draws every pixel', async () => {
    const context = await newTablet(fixture.browser, { viewport: SIXTEEN_NINE, scale: 2 });
    try {
      const app = await AppPage.open(context, fixture.site.url, 'menu-sharp');
      await app.waitForFirstFrame();
      const drawn = await app.evaluate(() => {
        const canvas = document.getElementById('canvas');
        return { width: canvas.width, height: canvas.height, scale: devicePixelRatio };
      });
      assert.deepEqual(drawn, { width: 2560, height: 1440, scale: 2 });
      await app.shot('first-picture');
      assert.deepEqual(await app.errorsNow(), []);
    } finally {
      await context.close();
    }
  });

  test('a phone held upright asks to be turned, and turned shows the app', async () => {
    const context = await newTablet(fixture.browser, { viewport: { width: 720, height: 1280 } });
    try {
      const app = await AppPage.open(context, fixture.site.url, 'menu-turned');
      const turnShown = () => getComputedStyle(document.getElementById('turn')).display !== 'none';
      await app.waitFor(turnShown, undefined, { what: 'the picture that asks to turn the phone' });
      await app.shot('upright');
      await app.resize(SIXTEEN_NINE);
      assert.equal(await app.evaluate(turnShown), false, 'the phone turned still asks to be turned');
      await reachMainMenu(app);
      assert.deepEqual(await app.errorsNow(), []);
    } finally {
      await context.close();
    }
  });
});

// WebKitGTK starts no sound without a touch, whatever it is told (see docs/web.md).
inEachEngine((fixture) => {
  test('where the browser lets sound play at once, the app starts without asking for a tap', async () => {
    const context = await newTablet(fixture.browser, { viewport: SIXTEEN_NINE });
    try {
      const app = await AppPage.open(context, fixture.site.url, 'menu-sound-allowed');
      await app.waitFor(() => window.Module?.daybookPage?.firstFrameAt !== undefined, undefined,
                        { timeout: 60000, what: 'the first picture without a tap' });
      assert.equal(await app.evaluate(() => Module.SDL2.audioContext.state), 'running', 'the sound is off');
      assert.deepEqual(await app.errorsNow(), []);
    } finally {
      await context.close();
    }
  });
}, { only: ['chromium', 'firefox'], soundNeedsTap: false });
