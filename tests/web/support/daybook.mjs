// Where things are in the app, and the ways through it that the tests take. Positions are content
// coordinates on a 4:3 screen, as the desktop driver's `objects` lists them; the layouts of books and games
// are centred, so on a 16:9 screen they lie 27 units to the right and 105 up (`wide`).
import { after, before, describe } from 'node:test';
import { desktopShot } from './desktop.mjs';
import { chosenEngines } from './engines.mjs';
import { differingMiddle, differingShare } from './png.mjs';
import { launch } from './browser.mjs';
import { SITE, serve } from './site.mjs';

export const SPOT = {
  book: { dawn: [176, 463], day: [486, 463], night: [1106, 463] },
  game: { bathtime: [640, 335], brushteeth: [640, 335], kitchen: [785, 625] },
  backButton: [1220, 60],
  albumButton: [104, 94],
  overlayBack: [960, 690],
};
export const wide = ([x, y]) => [x + 27, y - 105];

// The finished mark of the night book's second game, and the parts of the game-completed overlay that do not
// depend on the sticker: the cheering cloud and the cloud of buttons.
export const MARK = [685, 375, 775, 465];
export const CHEERS = [340, 170, 940, 560];
export const BUTTONS = [840, 580, 1240, 800];
// In brushing teeth's rinse: the kitten's face, whose cheeks swell on the side it is tilted to, and the slider
// that stands for the tilt on a device that cannot be tilted.
export const FACE = [380, 130, 900, 470];
export const SLIDER = [355, 710, 795, 785];

/// Brisk strokes to and fro about a point, as a child scrubs.
const rubbing = ([x, y], strokes) => Array.from({ length: strokes }, (_, i) => [x + (i % 2 ? -20 : 20), y]);

// Brushing teeth up to its rinse: the brush and the paste into the kitten's paws, the tube squeezed, the
// teeth brushed and a sip of water.
const BRUSHING = [['drag', [194, 756], [406, 470]], ['drag', [1084, 752], [886, 490]], ['wait', 3000],
                  ['drag', [444, 376], [244, 376], 10], ['wait', 4000], ['rub', [944, 520], [640, 575], 480],
                  ['wait', 4000], ['drag', [214, 690], [640, 477]], ['wait', 4000]];

const line = (from, to, moves) => Array.from({ length: moves }, (_, i) =>
  [from[0] + ((to[0] - from[0]) * (i + 1)) / moves, from[1] + ((to[1] - from[1]) * (i + 1)) / moves]);

// In the kitchen: the fridge and a carrot in it; the actions panel, which opens from the right edge and closes
// from its own; where a food is put aside, clear of that panel; the icons of the pot and the blender, and in
// the blender's station its lid, put on, and its button. A food lands on the table where its throw takes it,
// so the tests look for it there (TABLE, and TABLE_BY_ACTIONS with the panel open).
export const COOKING = {
  fridge: [80, 480], carrot: [410, 548], openActions: [1210, 480], closeActions: [760, 480], aside: [490, 700],
  pot: [955, 368], blender: [960, 682], lid: [[1040, 730], [640, 480]], button: [625, 716],
  // The spoon taken and turned slowly in the water, and stirred wildly, which throws the food out of the pot.
  stirring: [[844, 290], ...line([844, 290], [690, 420], 20),
             ...Array.from({ length: 96 }, (_, i) => [640 + 50 * Math.cos(i / 5), 420 + 30 * Math.sin(i / 5)])],
  wildStirring: [[844, 290], ...Array.from({ length: 80 }, (_, i) => (i % 4 < 2 ? [1040, 330] : [240, 330]))],
};
const TABLE = [230, 712, 1130, 880];
const TABLE_BY_ACTIONS = [230, 712, 690, 880];

// --- The desktop's pictures of the same moments --------------------------------------------------------

const drag = (from, to, moves = 8) => [`down ${from[0]} ${from[1]}`, ...line(from, to, moves)
  .map(([x, y]) => `move ${x} ${y}`), `up ${to[0]} ${to[1]}`];
const rub = (tool, at, strokes) => [`down ${tool[0]} ${tool[1]}`, ...[...line(tool, at, 8),
  ...rubbing(at, strokes)].map(([x, y]) => `move ${x} ${y}`), `up ${at[0]} ${at[1]}`];

export const DESKTOP = {
  // The maker's splash, still for its first second and a half, and still again once its egg has hatched.
  splash: ['wait 300'],
  hatched: ['wait 2500'],
  menu: ['goto scenes.mainmenu', 'wait 2000'],
  night: () => [...DESKTOP.menu, `tap ${SPOT.book.night.join(' ')}`, 'wait 3000'],
  bath: () => [...DESKTOP.night(), `tap ${SPOT.game.bathtime.join(' ')}`, 'wait 5000'],
  bathDone: () => [...DESKTOP.bath(), 'tap 664 181', 'wait 4000', ...drag([278, 244], [814, 210]), 'wait 4000',
    ...rub([130, 274], [664, 410], 280), 'wait 2000', 'tap 664 181', 'wait 5000',
    ...rub([194, 514], [664, 616], 280), 'wait 2000', ...drag([1187, 488], [664, 610]), 'wait 8000'],
  nightDone: () => [...DESKTOP.bathDone(), `tap ${SPOT.overlayBack.join(' ')}`, 'wait 3000'],
  dawn: () => [...DESKTOP.menu, `tap ${SPOT.book.dawn.join(' ')}`, 'wait 3000'],
  brush: () => [...DESKTOP.dawn(), `tap ${SPOT.game.brushteeth.join(' ')}`, 'wait 6000'],
  rinse: () => [...DESKTOP.brush(), ...BRUSHING.flatMap(([kind, ...rest]) =>
    kind === 'drag' ? drag(...rest) : kind === 'rub' ? rub(...rest) : [`wait ${rest[0]}`])],
  rinseRight: () => [...DESKTOP.rinse(), 'tilt 0 0.4', 'wait 400'],
  rinseLeft: () => [...DESKTOP.rinse(), 'tilt 0 -0.4', 'wait 400'],
  day: () => [...DESKTOP.menu, `tap ${SPOT.book.day.join(' ')}`, 'wait 3000'],
  kitchen: () => [...DESKTOP.day(), `tap ${SPOT.game.kitchen.join(' ')}`, 'wait 6000'],
  fridge: () => [...DESKTOP.kitchen(), `tap ${COOKING.fridge.join(' ')}`, 'wait 1500'],
  // From the splashes, where the driver's seed throws the carrot (the tests in the browser look for it).
  blender: () => ['wait 17000', `tap ${SPOT.book.day.join(' ')}`, 'wait 3000', `tap ${SPOT.game.kitchen.join(' ')}`,
    'wait 6000', `tap ${COOKING.fridge.join(' ')}`, 'wait 1500', `tap ${COOKING.carrot.join(' ')}`, 'wait 6000',
    ...drag([771, 754], COOKING.aside, 16), 'wait 1500', `tap ${COOKING.openActions.join(' ')}`, 'wait 1500',
    ...drag([340, 754], COOKING.blender, 12), 'wait 4000'],
  brushDone: () => [...DESKTOP.rinse(), ...Array.from({ length: 9 }, (_, i) => [`tilt 0 ${i % 2 ? -0.4 : 0.4}`,
    'wait 300']).flat(), 'tilt 0 0', 'wait 8000'],
};

const shots = new Map();
/// The desktop's picture after those commands, on a screen of that size (each made once).
export function desktop(name, size, args = []) {
  const key = `${name} ${size.width}x${size.height} ${args.join(' ')}`;
  if (!shots.has(key)) {
    const commands = typeof DESKTOP[name] === 'function' ? DESKTOP[name]() : DESKTOP[name];
    shots.set(key, desktopShot(commands, { ...size, args }));
  }
  return shots.get(key);
}

// --- The ways through the web edition ---------------------------------------------------------------------

/// From the page's first picture through the splashes to the main menu.
export async function reachMainMenu(app, name = 'menu') {
  await app.waitForFirstFrame();
  return app.waitForPicture(desktop('menu', app.viewport), { share: 0.25, timeout: 60000, name,
                                                             what: 'the main menu' });
}

export async function openNightBook(app, name = 'night') {
  await app.tap(app.viewport.height === 960 ? SPOT.book.night : wide(SPOT.book.night));
  return app.waitForPicture(desktop('night', app.viewport), { share: 0.2, name, what: 'the night book' });
}

/// Bath time from its first picture to the game-completed overlay, by the touches of a child.
export async function playBathTime(app) {
  const bath = desktop('bath', app.viewport);
  await app.waitForPicture(bath, { share: 0.15, name: 'bath-start', what: 'bath time' });
  await app.tap([664, 181]); // The shower.
  await app.wait(4000);
  await app.drag([278, 244], [814, 210]); // The soap, onto the kitten's head.
  await app.wait(4000);
  await app.stroke([[130, 274], ...line([130, 274], [664, 410], 8), ...rubbing([664, 410], 280)]); // The sponge.
  await app.shot('bath-lathered');
  await app.wait(2000);
  await app.tap([664, 181]); // The shower again.
  await app.wait(5000);
  await app.shot('bath-dripping');
  await app.stroke([[194, 514], ...line([194, 514], [664, 616], 8), ...rubbing([664, 616], 280)]); // The towel.
  await app.wait(2000);
  await app.shot('bath-dry');
  await app.drag([1187, 488], [664, 610]); // The pyjamas.
  const done = desktop('bathDone', app.viewport);
  await app.waitForPicture(done, { share: 0.3, region: CHEERS, timeout: 20000, what: 'the cheering' });
  return app.waitForPicture(done, { share: 0.1, region: BUTTONS, timeout: 10000, name: 'bath-completed',
                                    what: "the overlay's buttons" });
}

export async function brushUpToTheRinse(app) {
  await app.waitForPicture(desktop('brush', app.viewport), { share: 0.15, name: 'brush-start',
                                                              what: 'brushing teeth' });
  for (const [kind, from, to, count] of BRUSHING) {
    if (kind === 'wait')
      await app.wait(from);
    else if (kind === 'drag')
      await app.drag(from, to, count);
    else
      await app.stroke([from, ...line(from, to, 8), ...rubbing(to, count)]);
  }
}

/// Waits at least that long, then until the page has stopped moving but for its small animations (a blink, the
/// steam): on a busy machine the app's frames come late, and a panel takes longer to open.
async function settle(app, milliseconds) {
  await app.wait(milliseconds);
  let before = await app.shot();
  for (const end = Date.now() + 10000; Date.now() < end;) {
    await app.wait(300);
    const now = await app.shot();
    if (differingShare(before, now) < 0.02)
      return now;
    before = now;
  }
  return before;
}

/// The kitchen as it is with nothing on its table, with the actions panel shut and open, to find food by.
export async function lookAtTheKitchen(app) {
  await app.tap(COOKING.openActions);
  const open = await settle(app, 1500);
  await app.tap(COOKING.closeActions);
  return { shut: await settle(app, 1500), open };
}

/// A carrot from the open fridge, onto the table. One thrown under the actions panel's edge is out of sight:
/// then another is taken.
export async function takeACarrot(app, kitchen) {
  for (let attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) {
      await app.tap(COOKING.fridge);
      await app.wait(1500);
    }
    await app.tap(COOKING.carrot);
    if (differingMiddle(kitchen.shut, await settle(app, 3000), { region: TABLE }))
      return;
  }
  throw new Error('No carrot from the fridge lies in sight on the table');
}

/// Where a food lies in the region: the middle of what differs there from the picture without it. Food that
/// is thrown or carried may still be on its way, so the page is looked at a few times, a second apart.
async function findFood(app, without, region, missing) {
  for (let look = 1; ; ++look) {
    const found = differingMiddle(without, await app.shot(), { region });
    if (found)
      return found;
    if (look === 5) {
      await app.shot(missing.replace(/\W+/g, '-'));
      throw new Error(missing);
    }
    await app.wait(1000);
  }
}

/// Finds the food on the table, puts it aside, opens the actions panel and carries the food to a station's icon.
export async function sendToStation(app, kitchen, icon) {
  const onTable = await findFood(app, kitchen.shut, TABLE, 'No food lies on the table');
  await app.drag(onTable, COOKING.aside, 16);
  await settle(app, 800);
  await app.tap(COOKING.openActions);
  await settle(app, 1500);
  const aside = await findFood(app, kitchen.open, TABLE_BY_ACTIONS, 'The food put aside is gone');
  await app.drag(aside, icon, 12);
  await app.wait(4000);
}

/// In the blender's station: its lid put on, and its button held down for that long.
export async function blend(app, milliseconds) {
  await app.drag(...COOKING.lid);
  await app.wait(1500);
  await app.stroke([COOKING.button], { lift: false });
  await app.wait(milliseconds);
}

/// A local site and a browser of that engine for the tests of one file, or of one engine's part of it.
export function withSiteAndBrowser(engine = 'chromium', { soundNeedsTap = true } = {}) {
  const fixture = { engine };
  before(async () => {
    fixture.browser = await launch({ engine, soundNeedsTap });
    fixture.site = await serve(SITE, { inject: fixture.browser.pageScripts || [] });
  });
  after(async () => {
    await fixture.browser?.close();
    await fixture.site?.close();
  });
  return fixture;
}

/// The tests that `body` declares, once in each engine that the tests play in (those of `only`, if given), each
/// with a site and a browser of its own: `body(fixture)`.
export function inEachEngine(body, { only, soundNeedsTap = true } = {}) {
  for (const engine of chosenEngines().filter((name) => !only || only.includes(name)))
    describe(engine, () => body(withSiteAndBrowser(engine, { soundNeedsTap })));
}
