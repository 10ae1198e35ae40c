// The careful player in the site's own page parts: file store, drawing and WASI. The files come first, all of
// them. With no `level` in the address it plays every level in one call, without giving the page back a frame;
// with one, such as ?level=Letter_1A, it plays that level alone, waiting for an animation frame every few steps,
// and as on the game's page nothing steps while the drawing context is lost.
import {FileStore} from './files.js';
import {Memory} from './memory.js';
import {compile, instantiate} from './module.js';

const files = new FileStore();
await files.open();
await files.want(files.pick(files.list.all));
const canvas = document.getElementById('game');
[canvas.width, canvas.height] = [innerWidth, innerHeight].map(side => Math.round(side * devicePixelRatio));
const level = new URLSearchParams(location.search).get('level');
const memory = new Memory();
const nextFrame = () => new Promise(resolve => requestAnimationFrame(resolve));
let drawing;  // once the module is up
const playtest = {
    level: (pointer, capacity) => memory.writeString(level, pointer, capacity),
    frame: new WebAssembly.Suspending(async () => {
        do await nextFrame();
        while (drawing.isLost);
    }),
};
const started = await instantiate(await compile('playtest.wasm'), canvas, memory, files, {playtest});
const game = started.game;
drawing = started.drawing;
const played = level ? await WebAssembly.promising(game.playtest_level)(canvas.width, canvas.height)
                     : game.playtest_tour(canvas.width, canvas.height);
console.log(`playtest: ${played === 0 ? 'passed' : 'failed'}`);
