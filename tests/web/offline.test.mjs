// Once every pack is in and the service worker holds them, the app starts and plays with the network cut off.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { AppPage, newTablet } from './support/browser.mjs';
import { SPOT, desktop, inEachEngine, openNightBook, reachMainMenu } from './support/daybook.mjs';

inEachEngine((fixture) => {

  /// The files of the site that the offline copy lacks.
  function missingFromOfflineCopy(app) {
    return app.evaluate(async () => {
      const index = await (await fetch('packs.json')).json();
      const names = (await caches.keys()).filter((name) => name.startsWith('daybook-'));
      if (names.length !== 1)
        return ['(the offline copy: ' + names.join(', ') + ')'];
      const cache = await caches.open(names[0]);
      const files = ['./', 'index.html', 'page.js', 'daybook.js', 'daybook.wasm', 'packs.json',
                     ...index.packs.map((pack) => pack.file)];
      const missing = [];
      for (const file of files)
        if (!(await cache.match(file)))
          missing.push(file);
      return missing;
    });
  }

  test('with every pack in, a reload with the network cut off is served by the service worker', async () => {
    const context = await newTablet(fixture.browser);
    try {
      const app = await AppPage.open(context, fixture.site.url, 'offline');
      await reachMainMenu(app);
      await app.waitForEverything();
      let missing;
      for (const end = Date.now() + 60000; Date.now() < end; await app.wait(500))
        if ((missing = await missingFromOfflineCopy(app)).length === 0)
          break;
      assert.deepEqual(missing, [], 'the offline copy holds the whole site');

      fixture.site.goOffline();
      await app.reload();
      await reachMainMenu(app, 'menu-offline');
      await openNightBook(app, 'night-offline');
      // A game reads the content beyond the first pack.
      await app.tap(SPOT.game.bathtime);
      await app.waitForPicture(desktop('bath', app.viewport), { share: 0.15, name: 'bath-offline',
                                                                 what: 'bath time' });
      const status = await app.status();
      assert.equal(status.installed.length, status.all);
      // Only the browser's own look for a new worker goes to the network.
      assert.deepEqual(fixture.site.refused.filter((path) => path !== '/sw.js'), []);
      assert.deepEqual(await app.errorsNow(), []);
    } finally {
      await context.close();
    }
  });
});
