// The page around the app. It unpacks the content into the app's file system, what the first picture needs
// before the app starts and the rest as the app runs; keeps the documents in the browser's storage; starts the sound with a first
// tap where the browser asks for one; and tells the app what a desktop would: the platform, the language,
// the device's motion and the back gesture. Where the app cannot play, it says so. The app reaches it as
// `Module.daybookPage`.
'use strict';

(function () {
  const DATA = '/data';
  const DOCUMENTS = '/documents';
  const CACHE = '/cache';
  const LANGUAGES = ['en', 'es', 'la', 'de', 'fr', 'it', 'pt', 'ru'];
  // A new language needs its voices.
  const LANGUAGE_SCENE = /languagereload/;
  const STANDARD_GRAVITY = 9.80665;
  // How often a pack that the child waits for is asked for before the page says that it cannot be had. It is
  // still asked for after that, and the app goes on if it comes.
  const PACK_TRIES = 4;

  const byId = (id) => document.getElementById(id);
  const show = (id, shown) => byId(id).classList.toggle('shown', shown);

  const packs = { list: [], installed: new Set(), folders: new Set(), loading: null, received: new Map(),
                  tries: new Map() };
  const storage = { busy: false, again: false, refused: false };
  const motion = { latest: null, fresh: false, heard: false };
  const history = { presses: 0, leaving: false };
  let language = deviceLanguage();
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

  /// What the page's head began (`daybookEarly`), the first time that it is asked for; null after that, as when
  /// a pack is tried again.
  function takeEarly(name) {
    const early = window.daybookEarly && window.daybookEarly[name];
    if (!early)
      return null;
    delete window.daybookEarly[name];
    return early;
  }

  function fetchOnce(file) {
    return takeEarly(file) || fetch(file);
  }

  async function fetchPack(pack, onProgress) {
    const response = await fetchOnce(pack.file);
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

  // The first screen's pictures are decoded by the browser while the program comes in and starts, and their
  // pixels read out as each is ready, while the page's thread waits for the program; the app takes them
  // (`takePicture`) rather than decode them itself as it makes its first picture. Any that are not ready by
  // then, or that the browser cannot decode so, the app decodes as it does all others.
  const PICTURE = /\.(png|jpe?g)$/i;
  const pictures = { decoded: new Map(), taken: 0, done: false };

  function pixelsOf(image) {
    const context = new OffscreenCanvas(image.width, image.height).getContext('2d', { willReadFrequently: true });
    if (!context)
      return null;
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, image.width, image.height);
  }

  function decodeFirstPictures(bytes) {
    if (typeof createImageBitmap !== 'function' || typeof OffscreenCanvas === 'undefined')
      return;
    for (const [path, contents] of filesOf(bytes)) {
      if (!PICTURE.test(path))
        continue;
      // As the file has them: the colours neither turned to the screen's nor multiplied by their opacity.
      createImageBitmap(new Blob([contents]), { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })
        .then((image) => {
          const pixels = pictures.done ? null : pixelsOf(image);
          image.close();
          if (pixels)
            pictures.decoded.set(path, pixels);
        }, () => {});
    }
  }

  function forgetPictures() {
    pictures.done = true;
    pictures.decoded.clear();
  }

  async function loadPack(pack) {
    if (packs.installed.has(pack.name))
      return;
    for (let attempt = 1; ; ++attempt) {
      try {
        install(pack, await fetchPack(pack, () => showProgress(watched)));
        if (cannot === 'load' && packs.tries.get(pack.name) >= PACK_TRIES)
          playAgain();
        return;
      } catch (failure) {
        log('Cannot load ' + pack.name + ' (' + failure.message + ')');
        packs.received.delete(pack.name);
        packs.tries.set(pack.name, attempt);
        sayIfAPackIsLost();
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
    for (const pack of order) {
      // An app that cannot play here needs no more of it.
      if (cannot && cannot !== 'load')
        return;
      await loadPack(pack);
    }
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
  /// from a tap. The app tilts from the first report on (`hasMotion`), which may come a moment after it starts.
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

  /// Where the browser plays sound only after a touch, the page asks for one, so that no line is lost. It
  /// knows at once, as the page starts, and the program comes in and starts meanwhile: the app makes its first
  /// frame ready behind the question and waits for the tap to go on (`mayPlay`). Settles once the sound may
  /// play.
  function startSound() {
    return new Promise((done) => {
      const context = newAudioContext();
      useAudio(context);
      const playing = () => {
        document.addEventListener('pointerdown', fillTheScreen, { once: true });
        done();
      };
      // Firefox says whether it allows sound, and starts it a moment after the context is made; the others
      // have a context that runs at once where they allow it.
      const allowed = navigator.getAutoplayPolicy && navigator.getAutoplayPolicy('audiocontext') === 'allowed';
      if (!context || context.state === 'running' || allowed)
        return playing();
      const tap = askForTap(context, done);
      // A browser that allows sound after all, with no tap.
      context.addEventListener('statechange', () => {
        if (context.state === 'running' && tap.isWaiting())
          tap.cancel(playing);
      });
    });
  }

  /// Shows the picture that asks for a tap, and starts the sound from the tap. Until then it can be cancelled.
  /// The moments that a child waits between are marked (as the first picture is) for the page's benchmark.
  function askForTap(context, done) {
    show('loading', false);
    show('tap', true);
    performance.mark('daybook-tap-asked');
    let waiting = true;
    const stopAsking = () => {
      waiting = false;
      byId('tap').removeEventListener('pointerup', onTap);
      show('tap', false);
      show('loading', true);
    };
    const onTap = (event) => {
      event.preventDefault();
      performance.mark('daybook-tapped');
      stopAsking();
      context.resume().catch(() => {});
      const motionAsked = askForMotion();
      fillTheScreen();
      motionAsked.then(done);
    };
    byId('tap').addEventListener('pointerup', onTap);
    return {
      isWaiting: () => waiting,
      cancel(then) {
        stopAsking();
        then();
      },
    };
  }

  // --- Where the app cannot play ---------------------------------------------------------------------------

  // The grown-up's line, in the device's language: what is missing, and what to try. The child sees that the
  // sun and a cat are only asleep.
  const CANNOT_PLAY = {
    // No WebGL 2, or the device refuses it.
    graphics: {
      en: 'This browser cannot draw the game. Try another browser, or turn on graphics acceleration in its settings.',
      es: 'Este navegador no puede dibujar el juego. Prueba con otro navegador o activa la aceleración gráfica en sus ajustes.',
      la: 'Este navegador no puede mostrar el juego. Intenta con otro navegador o activa la aceleración gráfica en su configuración.',
      de: 'Dieser Browser kann das Spiel nicht darstellen. Versuchen Sie es mit einem anderen Browser oder schalten Sie in seinen Einstellungen die Grafikbeschleunigung ein.',
      fr: 'Ce navigateur ne peut pas afficher le jeu. Essayez un autre navigateur, ou activez l’accélération graphique dans ses réglages.',
      it: 'Questo browser non riesce a mostrare il gioco. Prova un altro browser, oppure attiva l’accelerazione grafica nelle sue impostazioni.',
      pt: 'Este navegador não consegue mostrar o jogo. Tente outro navegador ou ative a aceleração gráfica nas configurações dele.',
      ru: 'Этот браузер не может показать игру. Попробуйте другой браузер или включите аппаратное ускорение графики в его настройках.',
    },
    // No WebAssembly, or none with exceptions.
    engine: {
      en: 'This browser is too old for the game. Update it, or try another browser.',
      es: 'Este navegador es demasiado antiguo para el juego. Actualízalo o prueba con otro navegador.',
      la: 'Este navegador es muy antiguo para el juego. Actualízalo o intenta con otro navegador.',
      de: 'Dieser Browser ist für das Spiel zu alt. Aktualisieren Sie ihn oder versuchen Sie es mit einem anderen Browser.',
      fr: 'Ce navigateur est trop ancien pour le jeu. Mettez-le à jour, ou essayez un autre navigateur.',
      it: 'Questo browser è troppo vecchio per il gioco. Aggiornalo, oppure prova un altro browser.',
      pt: 'Este navegador é antigo demais para o jogo. Atualize-o ou tente outro navegador.',
      ru: 'Этот браузер слишком старый для игры. Обновите его или попробуйте другой браузер.',
    },
    // The program failed as it started.
    start: {
      en: 'The game could not start. Close it and open it again, or try another browser.',
      es: 'El juego no ha podido arrancar. Ciérralo y vuelve a abrirlo, o prueba con otro navegador.',
      la: 'El juego no pudo iniciar. Ciérralo y vuelve a abrirlo, o intenta con otro navegador.',
      de: 'Das Spiel konnte nicht starten. Schließen Sie es, öffnen Sie es erneut oder versuchen Sie es mit einem anderen Browser.',
      fr: 'Le jeu n’a pas pu démarrer. Fermez-le et rouvrez-le, ou essayez un autre navigateur.',
      it: 'Il gioco non è riuscito ad avviarsi. Chiudilo e riaprilo, oppure prova un altro browser.',
      pt: 'O jogo não conseguiu iniciar. Feche-o e abra de novo, ou tente outro navegador.',
      ru: 'Игра не смогла запуститься. Закройте её и откройте снова или попробуйте другой браузер.',
    },
    // A part of the site that the child waits for is out of reach.
    load: {
      en: 'The game could not be loaded. Check the internet connection, then open it again.',
      es: 'No se ha podido cargar el juego. Comprueba la conexión a internet y vuelve a abrirlo.',
      la: 'No se pudo cargar el juego. Revisa la conexión a internet y vuelve a abrirlo.',
      de: 'Das Spiel konnte nicht geladen werden. Prüfen Sie die Internetverbindung und öffnen Sie das Spiel erneut.',
      fr: 'Le jeu n’a pas pu être chargé. Vérifiez la connexion à Internet, puis rouvrez-le.',
      it: 'Non è stato possibile caricare il gioco. Controlla la connessione a Internet e riaprilo.',
      pt: 'Não foi possível carregar o jogo. Verifique a conexão com a internet e abra-o de novo.',
      ru: 'Не удалось загрузить игру. Проверьте подключение к интернету и откройте её снова.',
    },
  };
  const LANGUAGE_TAGS = { la: 'es-419', pt: 'pt-BR' };
  // The smallest program that throws and catches: a browser that cannot compile it cannot run the app.
  const THROWING_PROGRAM = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 13, 3, 1, 0,
                                           0, 10, 11, 1, 9, 0, 6, 64, 8, 0, 7, 0, 11, 11]);
  // Why the app cannot play, once the page knows.
  let cannot = null;

  function runsPrograms() {
    try {
      return typeof WebAssembly === 'object' && WebAssembly.validate(THROWING_PROGRAM);
    } catch (failure) {
      return false;
    }
  }

  /// Asked only once the app has failed: a context of its own would slow every start.
  function drawsWebGl2() {
    try {
      const context = document.createElement('canvas').getContext('webgl2');
      const loser = context && context.getExtension('WEBGL_lose_context');
      if (loser)
        loser.loseContext();
      return Boolean(context);
    } catch (failure) {
      return false;
    }
  }

  /// The picture and the grown-up's line in place of whatever the page showed. The first reason holds; a pack
  /// that comes after all takes its back (`playAgain`).
  function cannotPlay(reason, detail) {
    if (cannot)
      return;
    cannot = reason;
    log('The app cannot play here (' + reason + '): ' + detail);
    const line = byId('cannot-line');
    line.textContent = CANNOT_PLAY[reason][language];
    line.lang = LANGUAGE_TAGS[language] || language;
    byId('cannot').dataset.reason = reason;
    show('cannot', true);
  }

  function playAgain() {
    cannot = null;
    delete byId('cannot').dataset.reason;
    show('cannot', false);
  }

  /// Says so when the child waits for a pack that has not come after a few tries.
  function sayIfAPackIsLost() {
    const childWaits = waiting || page.firstFrameAt === undefined;
    const lost = watched.find((pack) => !packs.installed.has(pack.name) &&
                                        packs.tries.get(pack.name) >= PACK_TRIES);
    if (childWaits && lost)
      cannotPlay('load', lost.file + ' is out of reach');
  }

  /// The program failed to come in, or to compile or start.
  function programFailed(failure) {
    const broken = [WebAssembly.CompileError, WebAssembly.LinkError, WebAssembly.RuntimeError]
      .some((kind) => failure instanceof kind);
    cannotPlay(broken ? 'start' : 'load', String(failure));
  }

  // --- Start-up -----------------------------------------------------------------------------------------

  /// The program compiles as it comes in, on the browser's other threads, from the moment that the page's head
  /// asks for it; its script then only starts it.
  function compileProgram(file) {
    const streamed = takeEarly('program') || Promise.reject(new Error('no streaming'));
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
      .catch(programFailed);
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
    /// Whether the app may go on past its first frame: the sound may play.
    mayPlay: () => soundStarted,
    /// The program's `main` failed: most often because it could not make its WebGL 2 context.
    cannotStart(what) {
      cannotPlay(drawsWebGl2() ? 'start' : 'graphics', what);
    },
    /// The pixels of the picture at that path in the packs, if it is decoded already and of that size; each is
    /// taken once.
    takePicture(path, width, height) {
      const picture = pictures.decoded.get(path);
      pictures.decoded.delete(path);
      if (!picture || picture.width !== width || picture.height !== height)
        return null;
      ++pictures.taken;
      return picture.data;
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
      sayIfAPackIsLost();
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

  // Where the browser cannot run the program, the page says so at once and fetches no more for it.
  if (!runsPrograms()) {
    cannotPlay('engine', 'no WebAssembly with exceptions');
    // The program's script, which follows, is given nothing to start.
    window.Module = { instantiateWasm: () => ({}) };
    return;
  }
  // Whatever fails before the first picture keeps the app from starting, and so does a script that does not
  // come (the program's, which follows).
  window.addEventListener('error', (event) => {
    if (event.target instanceof HTMLScriptElement)
      cannotPlay('load', event.target.src + ' is out of reach');
    else if (event.target === window && page.firstFrameAt === undefined)
      cannotPlay('start', event.message);
  }, true);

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
  const index = fetchOnce('packs.json').then((response) => {
    if (!response.ok)
      throw new Error('packs.json: ' + response.status);
    return response.json();
  }).then((list) => {
    packs.list = list.packs;
    watched = [packs.list[0]];
    return list;
  });
  index.catch((failure) => cannotPlay('load', failure.message));
  const firstPack = index.then((list) => fetchPack(list.packs[0], () => showProgress(watched)));
  firstPack.then(decodeFirstPictures, () => {});

  const program = compileProgram('daybook.wasm');
  // For the benchmark: in an engine that compiles the program on each visit, how long the page waited for it.
  program.then(() => performance.mark('daybook-compiled'), () => {});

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
          return bytes ? done() : index.then(() => loadPack(packs.list[0])).then(done, () => {});
        }));
      },
    ],
    postRun: [() => loadTheRest()],
    onAbort: (what) => {
      log('The app stopped: ' + what);
      if (page.firstFrameAt === undefined)
        cannotPlay('start', what);
    },
  };
  let soundStarted = false;
  startSound().then(() => {
    soundStarted = true;
  });
  showProgress(watched);
})();
