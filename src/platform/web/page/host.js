// Boots the game in the page: the start screen shows the loading picture while the module and the first files
// arrive; the first tap unlocks sound, asks for the full screen, and then the game runs a frame at a time.
import {FileStore} from './files.js';
import {listen} from './input.js';
import {Memory} from './memory.js';
import {compile, instantiate} from './module.js';
import {Sound} from './sound.js';

const kFrameMs = 1000 / 60;  // no more steps a second on a faster display, as some motion counts frames
const kSlackMs = 3;          // a frame this early still steps, so that a 60 Hz display never skips one

const language = document.documentElement.lang;
const canvas = document.getElementById('game');
const startScreen = document.getElementById('start');
const button = document.getElementById('play');
const memory = new Memory();
const files = new FileStore();

// A long press opens no menu; a pinch or a double tap does not zoom (Safari heeds no viewport for these).
for (const name of ['contextmenu', 'gesturestart', 'dblclick']) {
    document.addEventListener(name, event => event.preventDefault());
}

// The loading picture, as the game's loading scene shows it.
const pictures = [['back', 'LoadingBack'], ['picture', `Loading-${language}`]].map(([id, name]) => {
    const url = `game/Images/${name}${files.density}.webp`;
    document.getElementById(id).src = url;
    return url;
});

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

// Keeps the site for playing offline. The worker's cache is named after the version, as the game's files are.
// A worker that takes the page over, on the first visit or with a new version, has missed what the page
// fetched before, so it is handed the list.
function keepOffline(early) {
    const workers = navigator.serviceWorker;
    if (!workers) return;  // plain http, or a browser without them
    workers.addEventListener('controllerchange', () => {
        const keep = [...early, ...files.urls()].map(url => new URL(url, location.href).href);
        workers.controller?.postMessage({keep});
    });
    workers.register(`service-worker.js?v=${files.version}`).catch(error => console.warn(error.message));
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

async function start(game, sound) {
    button.hidden = true;
    sound.unlock();  // before any await: only the tap's own handler may start sound and the full screen
    await quietly(() => document.documentElement.requestFullscreen({navigationUI: 'hide'}));
    await quietly(() => screen.orientation.lock('portrait'));
    await nextFrame();  // the canvas takes its full-screen size
    await nextFrame();
    takeNewSize();
    if (!game.zimblora_start(canvas.width, canvas.height)) throw new Error('the game did not start');
    files.fetchTheRest();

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
    const frame = now => {
        if (now >= due - kSlackMs) {
            due = Math.max(due + kFrameMs, now);
            if (takeNewSize()) game.zimblora_resize(canvas.width, canvas.height);
            game.zimblora_frame(previous === null ? kFrameMs / 1000 : (now - previous) / 1000);
            previous = now;
            sound.feed();
            if (startScreen.isConnected) startScreen.remove();  // the game shows the same picture now
        }
        requestAnimationFrame(frame);  // not after a step that failed: the game is then stopped
    };
    requestAnimationFrame(frame);
}

async function boot() {
    await files.open();
    const moduleUrl = `zimblora.wasm?v=${files.version}`;
    keepOffline([moduleUrl, 'files.json', ...pictures]);
    const game = await instantiate(await compile(moduleUrl), canvas, memory, files);
    const sound = new Sound(frames => memory.floats(game.zimblora_mix(frames), 2 * frames));
    const firstFiles = files.pick(files.list.boot);
    await files.want(firstFiles);
    await files.decodeAhead('boot', firstFiles);
    files.want(files.pick(files.list.scenes.MainMenu));  // while the start screen waits for a tap
    button.hidden = false;
    const play = () => start(game, sound).catch(error => console.error(error));
    button.addEventListener('click', play, {once: true});
}

boot().catch(error => console.error(error));
