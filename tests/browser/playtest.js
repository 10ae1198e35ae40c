// Plays every level with the careful player, in the page's own file store, drawing and WASI. The files come
// first, all of them, since the tour runs to its end without giving the page back a frame.
import {FileStore} from './files.js';
import {Memory} from './memory.js';
import {compile, instantiate} from './module.js';

const files = new FileStore();
await files.open();
await files.want(files.pick(files.list.all));
const canvas = document.getElementById('game');
[canvas.width, canvas.height] = [innerWidth, innerHeight].map(side => Math.round(side * devicePixelRatio));
const {game} = await instantiate(await compile('playtest.wasm'), canvas, new Memory(), files);
console.log(`playtest: ${game.playtest_tour(canvas.width, canvas.height) === 0 ? 'passed' : 'failed'}`);
