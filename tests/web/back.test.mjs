// On a phone the back gesture goes back a screen in the app, and does not leave the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ANDROID, AppPage, newTablet } from './support/browser.mjs';
import { desktop, inEachEngine, openNightBook, reachMainMenu } from './support/daybook.mjs';

inEachEngine((fixture) => {
  test('the back gesture leads from a book back to the main menu, on the same page', async () => {
    const context = await newTablet(fixture.browser, { userAgent: ANDROID });
    try {
      const app = await AppPage.open(context, fixture.site.url, 'back');
      await reachMainMenu(app);
      assert.equal(await app.evaluate(() => Module.daybookPage.platform()), 1);
      await openNightBook(app);
      const started = await app.evaluate(() => Module.daybookPage.firstFrameAt);
      const url = await app.url();

      await app.evaluate(() => history.back());
      await app.waitForPicture(desktop('menu', app.viewport), { share: 0.25, name: 'menu-after-back',
                                                                 what: 'the main menu' });
      assert.equal(await app.url(), url);
      assert.equal(await app.evaluate(() => Module.daybookPage.firstFrameAt), started, 'the page is the same');
      // Once more: the page still hears it.
      await openNightBook(app, 'night-again');
      await app.evaluate(() => history.back());
      await app.waitForPicture(desktop('menu', app.viewport), { share: 0.25, name: 'menu-after-second-back',
                                                                 what: 'the main menu' });
      assert.deepEqual(await app.errorsNow(), []);
    } finally {
      await context.close();
    }
  });
});
