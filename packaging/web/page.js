// The page around the app. It unpacks the content into the app's file system, what the first picture needs
// before the app starts and the rest as the app runs; keeps the documents in the browser's storage; starts the sound with a first
// tap where the browser asks for one; and tells the app what a desktop would: the platform, the language,
// the device's motion and the back gesture. The app reaches it as `Module.daybookPage`.
'use strict';

(function () {
  const DATA = '/data';
  const DOCUMENTS = '/documents';
  const CACHE = '/cache';
  const LANGUAGES = ['en', 'es', 'la', 'de', 'fr', 'it', 'pt', 'ru'];
  // A new language needs its voices.
  const LANGUAGE_SCENE = /languagereload/;
  const STANDARD_GRAVITY = 9.80665;
  // How long to listen for a device's motion before the app decides between tilting and its sliders.
  const MOTION_WAIT_MS = 400;

  const byId = (id) => document.getElementById(id);
  const show = (id, shown) => byId(id).classList.toggle('shown', shown);

  const packs = { list: [], installed: new Set(), folders: new Set(), loading: null, received: new Map() };
  const storage = { busy: false, again: false, refused: false };
  const motion = { latest: null, fresh: false, heard: false };
  const history = { presses: 0, leaving: false };
  let language = 'en';
  let waiting = false;
  // What the loading picture shows the progress of: the first pack, or what a scene waits for.
  let watched = [];

  function log(text) {
    console.log('[PAGE] ' + text);
  }

  // --- The content --------------------------------------------------------------------------------------

  function packBytes(list) {
    return list.reduce((sum, pack) => sum + pack.bytes, 0);
  }

  function receivedBytes(list) {
    return list.reduce((sum, pack) => sum + (packs.installed.has(pack.name) ? pack.bytes
                                                                            : packs.received.get(pack.name) || 0), 0);
  }

  function showProgress(list) {
    const share = Math.min(1, receivedBytes(list) / Math.max(1, packBytes(list)));
    byId('progress').setAttribute('width', String(Math.round(272 * share)));
    // From behind the hill to high in the sky.
    byId('sun').setAttribute('transform', 'translate(200 ' + Math.round(190 - 130 * share) + ')');
  }

  async function fetchPack(pack, onProgress) {
    const response = await fetch(pack.file);
    if (!response.ok)
      throw new Error(pack.file + ': ' + response.status);
    if (!response.body || !response.body.getReader)
      return new Uint8Array(await response.arrayBuffer());
    const bytes = new Uint8Array(pack.bytes);
    const reader = response.body.getReader();
    let at = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      if (at + value.length > bytes.length)
        throw new Error(pack.file + ' is longer than its index says');
      bytes.set(value, at);
      at += value.length;
      packs.received.set(pack.name, at);
      onProgress();
    }
    if (at !== bytes.length)
      throw new Error(pack.file + ' is shorter than its index says');
    return bytes;
  }

  /// A pack opens with the length of its list of files, then the list, then the files: each file's path and
  /// bytes.
  function* filesOf(bytes) {
    const listed = new DataView(bytes.buffer, bytes.byteOffset).getUint32(0, true);
    const start = 4 + listed;
    for (const [path, offset, length] of JSON.parse(new TextDecoder().decode(bytes.subarray(4, start))))
      yield [path, bytes.subarray(start + offset, start + offset + length)];
  }

  function install(pack, bytes) {
    for (const [path, contents] of filesOf(bytes)) {
      const full = DATA + '/' + path;
      // Each folder once: the file system answers a folder that is there already by throwing.
      const folder = full.substring(0, full.lastIndexOf('/'));
      if (!packs.folders.has(folder)) {
        Module.FS.mkdirTree(folder);
        packs.folders.add(folder);
      }
      Module.FS.writeFile(full, contents, { canOwn: true });
    }
    packs.installed.add(pack.name);
  }

  // The first screen's pictures are decoded by the browser, on threads of its own, while the program comes in
  // and starts, and the app takes them (`takePicture`) rather than decode them itself as it makes its first
  // picture. Any that are not ready by then, or that the browser cannot decode so, the app decodes as it does
  // all others.
  const PICTURE = /\.(png|jpe?g)$/i;
  const pictures = { decoded: new Map(), taken: 0, done: false };

  function decodeFirstPictures(bytes) {
    if (typeof createImageBitmap !== 'function' || typeof OffscreenCanvas === 'undefined')
      return;
    for (const [path, contents] of filesOf(bytes)) {
      if (!PICTURE.test(path))
        continue;
      // As the file has them: the colours neither turned to the screen's nor multiplied by their opacity.
      createImageBitmap(new Blob([contents]), { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })
        .then((image) => {
          if (pictures.done)
            image.close();
          else
            pictures.decoded.set(path, image);
        }, () => {});
    }
  }

  function forgetPictures() {
    pictures.done = true;
    for (const image of pictures.decoded.values())
      image.close();
    pictures.decoded.clear();
  }

  async function loadPack(pack) {
    if (packs.installed.has(pack.name))
      return;
    for (let attempt = 1; ; ++attempt) {
      try {
        install(pack, await fetchPack(pack, () => showProgress(watched)));
        return;
      } catch (failure) {
        log('Cannot load ' + pack.name + ' (' + failure.message + ')');
        packs.received.delete(pack.name);
        // Out of reach for now: the page tries again, more slowly each time.
        await new Promise((resolve) => setTimeout(resolve, Math.min(30000, 1000 * attempt)));
      }
    }
  }

  /// The packs that a scene may read: the first few, up to the one that names the scene, or else all but the
  /// voices of other languages, and all of them for a new language.
  function neededPacks(scene) {
    const early = packs.list.findIndex((pack) => pack.scenes && pack.scenes.includes(scene));
    if (early >= 0)
      return packs.list.slice(0, early + 1);
    const all = scene && LANGUAGE_SCENE.test(scene);
    return packs.list.filter((pack) => all || !pack.language || pack.language === language);
  }

  async function loadTheRest() {
    // The first few packs in their order, then the content, the voices of the app's language, those of the
    // others last.
    const order = packs.list.slice(1).sort((a, b) => rank(a) - rank(b));
    for (const pack of order)
      await loadPack(pack);
    log('All the content is in');
    keepOffline();
  }

  function keepOffline() {
    if (navigator.serviceWorker && navigator.serviceWorker.controller)
      navigator.serviceWorker.controller.postMessage({ keep: packs.list.map((pack) => pack.file) });
    else if (navigator.serviceWorker)
      navigator.serviceWorker.ready.then((registration) => registration.active &&
        registration.active.postMessage({ keep: packs.list.map((pack) => pack.file) }));
  }

  function rank(pack) {
    if (pack.scenes)
      return 0;
    return !pack.language ? 1 : pack.language === language ? 2 : 3;
  }

  // --- The documents -----------------------------------------------------------------------------------

  function mountDocuments(done) {
    const FS = Module.FS;
    FS.mkdirTree(DOCUMENTS);
    FS.mkdirTree(CACHE);
    try {
      FS.mount(FS.filesystems.IDBFS || Module.IDBFS, {}, DOCUMENTS);
    } catch (failure) {
      storage.refused = true;
      return done();
    }
    FS.syncfs(true, (failure) => {
      if (failure) {
        // Private browsing, or no room: the app plays on, and keeps its documents for this visit only.
        storage.refused = true;
        log('The browser keeps no documents: ' + failure);
      }
      language = storedLanguage() || deviceLanguage();
      done();
    });
  }

  function storedLanguage() {
    try {
      const settings = Module.FS.readFile(DOCUMENTS + '/daybook/options.cfg', { encoding: 'utf8' });
      const found = /<language>\s*([a-z]+)\s*<\/language>/.exec(settings);
      return found && LANGUAGES.includes(found[1]) ? found[1] : null;
    } catch (missing) {
      return null;
    }
  }

  function deviceLanguage() {
    const [code, country] = (navigator.language || 'en').toLowerCase().split('-');
    if (code === 'es' && country && country !== 'es')
      return 'la';
    return LANGUAGES.includes(code) ? code : 'en';
  }

  function storeDocuments() {
    if (storage.refused)
      return;
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    Module.FS.syncfs(false, (failure) => {
      storage.busy = false;
      if (failure)
        log('The documents could not be stored: ' + failure);
      if (storage.again) {
        storage.again = false;
        storeDocuments();
      }
    });
  }

  // --- The device --------------------------------------------------------------------------------------

  function platform() {
    const agent = navigator.userAgent;
    if (/Android/i.test(agent))
      return 1;
    if (/iPhone|iPad|iPod/.test(agent) || (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1))
      return 2;
    return 0;
  }

  function screenAngle() {
    if (screen.orientation && typeof screen.orientation.angle === 'number')
      return screen.orientation.angle;
    return typeof window.orientation === 'number' ? window.orientation : 0;
  }

  function onMotion(event) {
    const push = event.accelerationIncludingGravity;
    if (!push || push.x === null || push.y === null || push.z === null)
      return;
    // The games read the axes of a tall device held on its side, its top to the left, as tilt sensors report
    // them there: along its height the screen's horizontal axis. So the push is turned to the screen as the
    // screen is turned, and then to those axes, which holds on tablets that are wide by nature too. Apple's
    // browsers report the push the other way round. In units of g.
    const sign = platform() === 2 ? -1 : 1;
    const angle = (screenAngle() * Math.PI) / 180;
    const x = (sign * push.x) / STANDARD_GRAVITY;
    const y = (sign * push.y) / STANDARD_GRAVITY;
    const z = (sign * push.z) / STANDARD_GRAVITY;
    const acrossScreen = x * Math.cos(angle) - y * Math.sin(angle);
    const upScreen = x * Math.sin(angle) + y * Math.cos(angle);
    motion.latest = [upScreen, -acrossScreen, z];
    motion.fresh = true;
    motion.heard = true;
  }

  /// Settles once the browser may report motion, or will not. Apple's browsers ask the user first, and only
  /// from a tap.
  function askForMotion() {
    if (typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission === 'function')
      return DeviceMotionEvent.requestPermission().catch(() => {});
    return Promise.resolve();
  }

  function fillTheScreen() {
    // Where the browser allows it; a refusal leaves the page as it is.
    const root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen || navigator.maxTouchPoints === 0)
      return;
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
  }

  // The back gesture goes back one entry: the page puts one in its place each time, and counts it.
  function guardHistory() {
    window.history.pushState({ daybook: true }, '');
    window.addEventListener('popstate', () => {
      if (history.leaving)
        return;
      history.presses += 1;
      window.history.pushState({ daybook: true }, '');
    });
  }

  function leave() {
    history.leaving = true;
    window.history.go(-2);
  }

  // --- Sound ---------------------------------------------------------------------------------------------

  function newAudioContext() {
    const Context = window.AudioContext || window.webkitAudioContext;
    return Context ? new Context() : null;
  }

  function useAudio(context) {
    if (!context)
      return;
    Module.SDL2 = Module.SDL2 || {};
    Module.SDL2.audioContext = context;
    // Nothing is heard while the page is hidden, as nothing is stepped.
    document.addEventListener('visibilitychange', () => {
      if (document.hidden)
        context.suspend().catch(() => {});
      else
        context.resume().catch(() => {});
    });
  }

  /// Where the browser plays sound only after a touch, the page waits for one, so that no line is lost.
  function startSound(done) {
    const context = newAudioContext();
    if (!context || context.state === 'running') {
      useAudio(context);
      document.addEventListener('pointerdown', fillTheScreen, { once: true });
      return done();
    }
    context.close().catch(() => {});
    show('loading', false);
    show('tap', true);
    const onTap = (event) => {
      event.preventDefault();
      byId('tap').removeEventListener('pointerup', onTap);
      const tapped = newAudioContext();
      tapped.resume().catch(() => {});
      useAudio(tapped);
      const motionAsked = askForMotion();
      fillTheScreen();
      show('tap', false);
      show('loading', true);
      motionAsked.then(() => setTimeout(done, motion.heard ? 0 : MOTION_WAIT_MS));
    };
    byId('tap').addEventListener('pointerup', onTap);
  }

  // --- Start-up -----------------------------------------------------------------------------------------

  /// The program compiles as it comes in, on the browser's other threads, from the moment that the page
  /// starts; its script then only starts it.
  function compileProgram(file) {
    const streamed = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch(file))
                                                  : Promise.reject(new Error('no streaming'));
    // A host that names the program's type otherwise lets it be compiled only once it is all in.
    return streamed.catch(() => fetch(file).then((response) => {
      if (!response.ok)
        throw new Error(file + ': ' + response.status);
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes)));
  }

  function startProgram(program, imports, receive) {
    program.then((compiled) => WebAssembly.instantiate(compiled, imports)
      .then((instance) => receive(instance, compiled)))
      .catch((failure) => log('The program cannot start: ' + failure));
    return {};
  }

  function dependOn(name, start) {
    Module.addRunDependency(name);
    start(() => Module.removeRunDependency(name));
  }

  const page = {
    platform,
    language: () => navigator.language || 'en-US',
    hasMotion: () => motion.heard,
    takeMotion() {
      if (!motion.fresh)
        return null;
      motion.fresh = false;
      return motion.latest;
    },
    takeBackPresses() {
      const presses = history.presses;
      history.presses = 0;
      return presses;
    },
    leave,
    storeDocuments,
    /// The pixels of the picture at that path in the packs, if it is decoded already and of that size; each is
    /// taken once.
    takePicture(path, width, height) {
      const image = pictures.decoded.get(path);
      if (!image)
        return null;
      pictures.decoded.delete(path);
      const context = image.width === width && image.height === height &&
        new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
      if (context)
        context.drawImage(image, 0, 0);
      image.close();
      if (!context)
        return null;
      ++pictures.taken;
      return context.getImageData(0, 0, width, height).data;
    },
    isSceneReady(scene) {
      // Past the first screen, what it has not taken it will not.
      if (!pictures.done && !(packs.list[0].scenes || []).includes(scene))
        forgetPictures();
      const needed = neededPacks(scene);
      const ready = needed.every((pack) => packs.installed.has(pack.name));
      // Nothing changed: it waits as it did, or it waits for nothing.
      if (ready === !waiting)
        return ready;
      waiting = !ready;
      byId('loading').classList.toggle('waiting', waiting);
      show('loading', waiting);
      watched = needed;
      showProgress(watched);
      return ready;
    },
    drew() {
      if (page.firstFrameAt !== undefined)
        return;
      page.firstFrameAt = performance.now();
      performance.mark('daybook-first-frame');
      show('loading', false);
    },
    // For the page's tests: what is in, whether the documents are kept, and how many pictures the app took.
    status: () => ({ installed: [...packs.installed], all: packs.list.length, storageRefused: storage.refused,
                    picturesTaken: pictures.taken }),
  };

  // An app on the home screen asks that its documents be kept however full the device becomes; a browser grants
  // that to such an app without asking the user, who could not read the question.
  if (navigator.storage && navigator.storage.persist &&
      matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches)
    navigator.storage.persist().catch(() => {});
  window.addEventListener('devicemotion', onMotion);
  window.addEventListener('contextmenu', (event) => event.preventDefault());
  guardHistory();
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((failure) => log('No offline copy: ' + failure));

  // The first pack is fetched at once, beside the program, and unpacked once the program is there.
  const index = fetch('packs.json').then((response) => response.json()).then((list) => {
    packs.list = list.packs;
    watched = [packs.list[0]];
    return list;
  });
  const firstPack = index.then((list) => fetchPack(list.packs[0], () => showProgress(watched)));
  firstPack.then(decodeFirstPictures, () => {});

  const program = compileProgram('daybook.wasm');

  window.Module = {
    canvas: byId('canvas'),
    instantiateWasm: (imports, receive) => startProgram(program, imports, receive),
    daybookPage: page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [
      () => {
        Module.ENV.XDG_DATA_HOME = DOCUMENTS;
        Module.ENV.XDG_CACHE_HOME = CACHE;
        dependOn('documents', mountDocuments);
        dependOn('first pack', (done) => firstPack.catch(() => null).then((bytes) => {
          if (bytes)
            install(packs.list[0], bytes);
          // Not to be had at first: the page tries again as it would for any pack.
          return bytes ? done() : loadPack(packs.list[0]).then(done);
        }));
        dependOn('sound', startSound);
      },
    ],
    postRun: [() => loadTheRest()],
    onAbort: (what) => log('The app stopped: ' + what),
  };
  showProgress(watched);
})();
