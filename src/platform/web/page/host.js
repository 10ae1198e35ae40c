// Boots the game in the page: the start screen shows the loading picture while the module and the first files
// arrive; the first tap unlocks sound, asks for the full screen, and then the game runs a frame at a time.
import {failingAs, showFailure} from './failure.js';
import {FileStore} from './files.js';
import {listen} from './input.js';
import {Memory} from './memory.js';
import {compile, instantiate} from './module.js';
import {Sound} from './sound.js';

const kFrameMs = 1000 / 60;  // no more steps a second on a faster display, as some motion counts frames
const kSlackMs = 3;          // a frame this early still steps, so that a 60 Hz display never skips one
const kSwitchMs = 10000;     // the longest wait for a new build's worker to take the page over
const kKeptLookMs = 1000;    // between looks at what is kept
const kRestMs = 15000;       // of nobody touching, before the button beats again

const language = document.documentElement.lang;
const canvas = document.getElementById('game');
const startScreen = document.getElementById('start');
const button = document.getElementById('play');
const memory = new Memory();
const files = new FileStore();
const later = ms => new Promise(wake => setTimeout(wake, ms));

// A long press opens no menu; a pinch or a double tap does not zoom (Safari heeds no viewport for these).
for (const name of ['contextmenu', 'gesturestart', 'dblclick']) {
    document.addEventListener(name, event => event.preventDefault());
}

// The loading picture, as the game's loading scene shows it.
function showPictures() {
    for (const [id, name] of [['back', 'LoadingBack'], ['picture', `Loading-${language}`]]) {
        document.getElementById(id).src = files.url(`Images/${name}${files.density}.webp`);
    }
}

// The canvas's size in device pixels, taken up just before a frame draws, so that no cleared canvas shows.
// (Chromium's device-pixel box leaves out an emulated pixel ratio, so the ratio is applied here.)
let newSize = null;
new ResizeObserver(([entry]) => {
    const {width, height} = entry.contentRect;
    newSize = [Math.round(width * devicePixelRatio), Math.round(height * devicePixelRatio)];
}).observe(canvas);

function takeNewSize() {
    if (!newSize) return false;
    [canvas.width, canvas.height] = newSize;
    newSize = null;
    return true;
}

// The worker that keeps the site for playing offline. On a visit after an update, the new build's worker
// installs while the page reads its list, fetching only what it lacks, and takes the page over before the
// module and the game's files come; if it is slow, or the line hangs, the game goes on (the boot waits
// kSwitchMs at most), and it takes over later. On a first visit the page does not wait: the worker that takes
// it over is handed what the page fetched before, and keeps it from the browser's cache.
async function keepOffline() {
    const workers = navigator.serviceWorker;
    if (!workers) return;  // plain http, or a browser without them
    workers.addEventListener('controllerchange', () => {
        const keep = [files.list.module.address, ...files.urls()].map(url => new URL(url, location.href).href);
        workers.controller?.postMessage({keep});
    });
    const isFirstVisit = !workers.controller;
    const registration = await workers.register('service-worker.js', {updateViaCache: 'none'});
    if (isFirstVisit) return;
    await registration.update().catch(() => {});  // offline, or a worker already installing
    const incoming = registration.installing ?? registration.waiting;
    if (!incoming) return;
    await new Promise(resolve => {
        workers.addEventListener('controllerchange', resolve, {once: true});
        incoming.addEventListener('statechange', () => incoming.state === 'redundant' && resolve());
    });
}

// The ring around the button fills as the game is kept on the device, and is full once it all plays offline.
// It looks while the start screen shows; once all is kept, the worker may let go of older builds' files.
async function showKept() {
    const ring = document.getElementById('kept');
    if (!navigator.serviceWorker) return;
    const wanted = [['files.json', 0], [files.list.module.address, files.list.module.bytes],
                    ...files.list.shell.map(file => [file.address, file.bytes]),
                    ...files.pick(files.list.all).map(path => [files.url(path), files.sizes.get(path)])]
                       .map(([url, bytes]) => [new URL(url, location.href).href, bytes]);
    const total = wanted.reduce((sum, [, bytes]) => sum + bytes, 0);
    const cache = await caches.open(`zimblora ${new URL('./', location.href).href}`);  // the worker's
    for (; startScreen.isConnected; await later(kKeptLookMs)) {
        if (!navigator.serviceWorker.controller) continue;  // until one takes the page over
        const kept = new Set((await cache.keys()).map(request => request.url));
        const missing = wanted.filter(([url]) => !kept.has(url));
        const fraction = 1 - missing.reduce((sum, [, bytes]) => sum + bytes, 0) / total;
        ring.style.setProperty('--kept', (100 * fraction).toFixed(1));
        if (!missing.length) {
            ring.classList.add('full');
            navigator.serviceWorker.controller.postMessage({tidy: files.list.version});
            return;
        }
    }
}

// The button beats a few times, then rests until nobody has touched the page for a while.
function pulse() {
    let resting;
    const rest = () => {
        clearTimeout(resting);
        resting = setTimeout(() => button.classList.add('beating'), kRestMs);
    };
    button.addEventListener('animationend', () => {
        button.classList.remove('beating');
        rest();
    });
    document.addEventListener('pointerdown', rest);
}

// Full screen in portrait where the browser allows it; where it does not, nothing is said.
function quietly(attempt) {
    try {
        const settle = new Promise(resolve => setTimeout(resolve, 1000));
        return Promise.race([Promise.resolve(attempt()).catch(() => {}), settle]);
    } catch {
        return Promise.resolve();
    }
}

const nextFrame = () => new Promise(resolve => requestAnimationFrame(resolve));

// `stop()` ends every call of the game, as a fault in a frame leaves it half-way through a change.
async function start(game, drawing, sound, stop) {
    button.hidden = true;
    sound.unlock();  // before any await: only the tap's own handler may start sound and the full screen
    await quietly(() => document.documentElement.requestFullscreen({navigationUI: 'hide'}));
    await quietly(() => screen.orientation.lock('portrait'));
    await nextFrame();  // the canvas takes its full-screen size
    await nextFrame();
    takeNewSize();
    if (!game.zimblora_start(canvas.width, canvas.height)) throw new Error('the game did not start');

    let previous = null;  // the time of the last step; null after a pause, when a step is one frame long
    let due = 0;
    listen(canvas, {
        touch: (finger, phase, x, y) => game.zimblora_touch(finger, phase, x, y),
        key: key => game.zimblora_key(key),
        tapped: () => sound.resume(),
    });
    document.addEventListener('visibilitychange', () => {
        document.hidden ? sound.suspend() : sound.resume();
        previous = null;
        game.zimblora_hidden(document.hidden ? 1 : 0);
    });
    // The game holds still while the system has taken the drawing context away.
    const frame = now => {
        if (drawing.isLost) {
            previous = null;
        } else if (now >= due - kSlackMs) {
            due = Math.max(due + kFrameMs, now);
            if (takeNewSize()) game.zimblora_resize(canvas.width, canvas.height);
            try {
                game.zimblora_frame(previous === null ? kFrameMs / 1000 : (now - previous) / 1000);
                sound.feed();
            } catch (error) {
                stop();
                return showFailure(error);
            }
            previous = now;
            if (startScreen.isConnected) startScreen.remove();  // the game shows the same picture now
        }
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}

// Whatever stops the game from starting is shown, with what is missing.
async function boot() {
    pulse();
    const switched = keepOffline();
    await failingAs('files', files.open());
    showPictures();
    await Promise.race([switched.catch(error => console.warn(error.message)), later(kSwitchMs)]);
    const started = compile(files.list.module.address).then(module => instantiate(module, canvas, memory, files));
    const {game, drawing, stop} = await failingAs('module', started);
    const sound = new Sound(frames => memory.floats(game.zimblora_mix(frames), 2 * frames));
    const firstFiles = files.pick(files.list.boot);
    const menu = files.want(files.needs('MainMenu'));  // behind the first files
    await files.want(firstFiles);
    await files.decodeAhead('boot', firstFiles);
    await menu;  // before the tap, so that the menu never waits
    // While the start screen waits for a tap, any level's files first, and a grown-up can watch the ring fill.
    files.fetchTheRest(files.pick(files.list.levels));
    button.hidden = false;
    button.classList.add('beating');
    showKept().catch(error => console.warn(error.message));
    const play = () => start(game, drawing, sound, stop).catch(showFailure);
    button.addEventListener('click', play, {once: true});
}

boot().catch(showFailure);
