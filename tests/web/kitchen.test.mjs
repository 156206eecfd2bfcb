// The kitchen of the day book, by touch: a carrot from the fridge, boiled and stirred in the pot, then
// blended, and the way back to the main menu. The kitchen's fridge traces its food on threads where there are
// threads, and the browser has none.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { AppPage, newTablet } from './support/browser.mjs';
import { COOKING, SPOT, blend, desktop, inEachEngine, lookAtTheKitchen, reachMainMenu, sendToStation,
         takeACarrot } from './support/daybook.mjs';
import { differingShare } from './support/png.mjs';

inEachEngine((fixture) => {

  test('the kitchen: a carrot from the fridge boiled in the pot, then blended', async () => {
    const context = await newTablet(fixture.browser);
    try {
      const app = await AppPage.open(context, fixture.site.url, 'kitchen');
      const v = app.viewport;
      await reachMainMenu(app);
      await app.tap(SPOT.book.day);
      await app.waitForPicture(desktop('day', v), { share: 0.2, name: 'day', what: 'the day book' });
      await app.tap(SPOT.game.kitchen);
      await app.waitForPicture(desktop('kitchen', v), { share: 0.2, name: 'kitchen', what: 'the kitchen' });
      const kitchen = await lookAtTheKitchen(app);
      await app.tap(COOKING.fridge);
      await app.waitForPicture(desktop('fridge', v), { share: 0.15, name: 'fridge', what: 'the open fridge' });
      await app.wait(1000);
      await takeACarrot(app, kitchen);

      // Where a food lands is the throw's, and so is how it lies in the pot: the pot is known by no longer
      // looking like the kitchen.
      const elsewhere = async (name) => differingShare(kitchen.open, await app.shot(name)) > 0.5;
      await sendToStation(app, kitchen, COOKING.pot);
      assert.ok(await elsewhere('pot'), 'the pot is not shown');
      await app.stroke(COOKING.stirring);
      await app.wait(3000);
      await app.tap(SPOT.backButton);
      await app.wait(3000);
      await sendToStation(app, kitchen, COOKING.blender);
      await app.waitForPicture(desktop('blender', v), { share: 0.15, name: 'blender', what: 'the blender' });
      await blend(app, 5000);
      await app.shot('blending');
      await app.touch('touchEnd', []);
      await app.wait(2000);
      for (const _ of [1, 2, 3]) {
        await app.tap(SPOT.backButton);
        await app.wait(3000);
      }
      await app.waitForPicture(desktop('menu', v), { share: 0.25, name: 'menu-again', what: 'the main menu' });
      assert.deepEqual(await app.errorsNow(), []);
    } finally {
      await context.close();
    }
  });
});
