// A device that reports its motion is tilted, not slid: the games start without their sliders, and tilting it
// does what a slider would. Its first report comes only once the app has drawn its first picture, as on a
// device that lets the page hear its motion once the user allows it, which the app does not wait for.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { AppPage, newTablet } from './support/browser.mjs';
import { CHEERS, FACE, SLIDER, SPOT, brushUpToTheRinse, desktop, inEachEngine, reachMainMenu }
  from './support/daybook.mjs';
import { differingShare } from './support/png.mjs';

const TILTED = ['--device', 'android'];

// The device's motion: the push that it feels along its screen's width and height, in g (at rest, lying flat,
// all of it is out of the screen). A device lying down, its screen the natural way up, is tilted to one side
// when the push along the width grows: the games' sideways tilt, the driver's `tilt 0 Y` with Y that push.
// It reports from the app's first picture on.
function motionSensor() {
  window.daybookPush = [0, 0];
  const G = 9.80665;
  const report = () => {
    const [x, y] = window.daybookPush;
    window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x: x * G, y: y * G, z: Math.sqrt(Math.max(0, 1 - x * x - y * y)) * G },
      acceleration: { x: 0, y: 0, z: 0 }, interval: 16,
    }));
  };
  const started = () => window.Module?.daybookPage?.firstFrameAt !== undefined;
  const waiting = setInterval(() => {
    if (!started())
      return;
    clearInterval(waiting);
    report();
    setInterval(report, 16);
  }, 16);
}

/// Tilts the device to one side (+1), the other (-1), or back to level (0).
const tilt = (app, side) => app.evaluate((push) => { window.daybookPush = [push, 0]; }, 0.4 * side);
const closer = (shot, to, than, region) =>
  differingShare(shot, desktop(...to), { region }) < differingShare(shot, desktop(...than), { region });

// WebKit's driver runs no script of the test's before the page's own (see docs/web.md).
inEachEngine((fixture) => {
  test('brushing teeth rinsed by tilting the device', async () => {
    const context = await newTablet(fixture.browser, { initScripts: [motionSensor] });
    try {
      const app = await AppPage.open(context, fixture.site.url, 'motion');
      await reachMainMenu(app);
      assert.equal(await app.evaluate(() => Module.daybookPage.hasMotion()), true);
      await app.tap(SPOT.book.dawn);
      await app.waitForPicture(desktop('dawn', app.viewport), { share: 0.2, name: 'dawn', what: 'the dawn book' });
      await app.tap(SPOT.game.brushteeth);
      await brushUpToTheRinse(app);

      const v = app.viewport;
      const rinse = await app.waitForPicture(desktop('rinse', v, TILTED), { share: 0.15, name: 'rinse',
                                                                             what: 'the rinse' });
      assert.ok(closer(rinse, ['rinse', v, TILTED], ['rinse', v], SLIDER), 'the rinse shows no slider');

      await tilt(app, 1);
      await app.wait(500);
      const right = await app.shot('rinse-tilted-one-way');
      assert.ok(closer(right, ['rinseRight', v, TILTED], ['rinseLeft', v, TILTED], FACE), 'tilted one way');
      await tilt(app, -1);
      await app.wait(500);
      const left = await app.shot('rinse-tilted-the-other');
      assert.ok(closer(left, ['rinseLeft', v, TILTED], ['rinseRight', v, TILTED], FACE), 'tilted the other way');

      for (let swish = 0; swish < 9; ++swish) {
        await tilt(app, swish % 2 ? -1 : 1);
        await app.wait(300);
      }
      await tilt(app, 0);
      await app.waitForPicture(desktop('brushDone', v, TILTED), { share: 0.3, region: CHEERS, timeout: 20000,
                                                                    name: 'brush-completed', what: 'the cheering' });
      assert.deepEqual(await app.errorsNow(), []);
    } finally {
      await context.close();
    }
  });
}, { only: ['chromium', 'firefox'] });
