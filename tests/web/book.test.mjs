// A child opens the night book and plays bath time to its end by touch; the finished mark and the sticker
// are kept in the browser's storage, and are there again when the page is opened anew.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { AppPage, newTablet } from './support/browser.mjs';
import { MARK, SPOT, desktop, inEachEngine, openNightBook, playBathTime, reachMainMenu }
  from './support/daybook.mjs';
import { differingShare } from './support/png.mjs';

const USERS_DATA = '/documents/daybook/usersdata.json';

async function readProgress(app) {
  const text = await app.readFile(USERS_DATA);
  return text === null ? null : JSON.parse(text);
}

/// The night book with bath time marked as finished: its mark as the desktop draws it, not as before.
async function assertMarked(app, name) {
  const marked = await app.waitForPicture(desktop('nightDone', app.viewport), { share: 0.1, region: MARK, name,
                                                                               what: 'the finished mark' });
  assert.ok(differingShare(marked, desktop('night', app.viewport), { region: MARK }) > 0.3,
            'the mark is not drawn');
}

function assertCompleted(progress) {
  assert.equal(progress?.night?.bathtime?.completed, true, JSON.stringify(progress));
  assert.equal(progress.givenStickers, 1);
  assert.equal(Object.keys(progress.stickers).length, 1);
}

inEachEngine((fixture) => {
  let context;
  let app;

  test('a book, then bath time played by touch to its end, with a sticker', async () => {
    context = await newTablet(fixture.browser);
    app = await AppPage.open(context, fixture.site.url, 'book');
    await reachMainMenu(app);
    await openNightBook(app);
    assert.equal(await readProgress(app), null, 'nothing is finished yet');
    await app.tap(SPOT.game.bathtime);
    await playBathTime(app);
    await app.tap(SPOT.overlayBack);
    await assertMarked(app, 'night-finished');
    assertCompleted(await readProgress(app));
    assert.deepEqual(await app.errorsNow(), []);
  });

  test('a reload finds the mark and the sticker still there', async () => {
    // The documents reach the browser's storage a moment after each change.
    await app.wait(1500);
    await app.reload();
    await reachMainMenu(app, 'menu-reloaded');
    assertCompleted(await readProgress(app));
    await openNightBook(app, 'night-reloaded');
    await assertMarked(app, 'night-finished-reloaded');
    assert.deepEqual(await app.errorsNow(), []);
    await context.close();
  });
});
