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
        // has faded in.
        await app.waitForPicture(desktop('splash', viewport), { share: 0.02, timeout: 1500, name: 'splash',
                                                                what: 'the splash' });
        await reachMainMenu(app);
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
