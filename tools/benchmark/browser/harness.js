// The game under measure, in the page's own file store, drawing and WASI, on a canvas of the window's device
// pixels. `?job=visit` opens every level from the menu as a finger would and times its frames once it has
// faded in; `?job=tour` runs the careful player's tour, for the module's memory. The outcome is left in
// `window.outcome`.

// The page's own scripts at the addresses that the site gives them, which carry their content: the drawing
// timed here is then the very one whose draw the module's imports call.
const listing = await (await fetch('files.json')).json();
const script = name => import(`./${listing.shell.find(file => file.path === name).address}`);
const [{kMixRate}, {Drawing}, {FileStore}, {Memory}, {compile, instantiate}] =
    await Promise.all(['contract.js', 'drawing.js', 'files.js', 'memory.js', 'module.js'].map(script));

const kStep = 1 / 60;           // seconds of game time a frame, while skipping ahead
const kFadeIn = 0.7;            // seconds from a level's start until its fade-in has uncovered it
const kWatched = 2;             // seconds of a level's frames timed after that
const kDrawingTimedEvery = 10;  // frames
const kDigits = 10;             // the menu's last tiles, which start a row of their own

// Places in the view's units at 3:4, 768 across and 1024 down from the top left: the menu's two columns of
// 370x310 tiles under its bar, and a level's house button.
const kView = {
    width: 768,
    height: 1024
};
const kBar = 125;
const kTile = {
    width: 370,
    height: 310
};
const kHouse = {
    x: 62,
    y: 62
};
const kBesideTiles = 755;  // across, where a finger scrolls the list without pressing a tile

const canvas = document.getElementById('game');
canvas.width = Math.round(innerWidth * devicePixelRatio);
canvas.height = Math.round(innerHeight * devicePixelRatio);
const memory = new Memory();
const files = new FileStore();
const lines = [];  // the game's log, from its standard error

const kLevelStart = 'analytics: LevelStart_';
const levelStarts = () => lines.filter(line => line.startsWith(kLevelStart));
const warn = console.warn;
console.warn = (line, ...rest) => {
    lines.push(String(line));
    warn(line, ...rest);
};

// The page's drawing, skipped while the game skips ahead, and timed with the software GL's work in some
// frames.
let drawingMode = 'draw';
let drawingMs = 0;  // in the frame under way
let drawings = [];  // {whole, background} in ms
let firstRun = 0;   // a run of one quad, in the module's memory
const draw = Drawing.prototype.draw;
Drawing.prototype.draw = function(...list) {
    const start = performance.now();
    if (drawingMode === 'draw') draw.apply(this, list);
    if (drawingMode === 'timed') drawings.push(timeDrawing(this, list));
    drawingMs += performance.now() - start;
};

// The whole list and its first quad, the background, each waited for. Chromium's gl.finish() only flushes,
// so a pixel read back is what waits until the software GL has drawn.
const pixel = new Uint8Array(4);
function timeDrawing(drawing, list) {
    const gl = drawing.gl;
    const waitForGl = () => gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    const timed = (...args) => {
        const start = performance.now();
        draw.apply(drawing, args);
        waitForGl();
        return performance.now() - start;
    };
    waitForGl();  // for the frames before, which were not waited for
    const [x, y, width, height, vertices, , runs] = list;
    memory.view.setInt32(firstRun, memory.view.getInt32(runs, true), true);
    memory.view.setInt32(firstRun + 4, 1, true);
    // The best of three, as the driver may be busy with something else at first; the whole list last, so that
    // the frame shows it.
    const best = {background: Infinity, whole: Infinity};
    for (let i = 0; i < 3; i++) {
        best.background = Math.min(best.background, timed(x, y, width, height, vertices, 1, firstRun, 1));
        best.whole = Math.min(best.whole, timed(...list));
    }
    return best;
}

const pause = () => new Promise(resolve => setTimeout(resolve));
const nextFrame = () => new Promise(resolve => requestAnimationFrame(resolve));

// One frame of the game and its sound; returns the game's work in ms, without the page's drawing.
function step(game, seconds) {
    drawingMs = 0;
    const start = performance.now();
    game.zimblora_frame(seconds);
    game.zimblora_mix(Math.round(seconds * kMixRate));
    return performance.now() - start - drawingMs;
}

// Steps game time without drawing until `isDone()`, letting files arrive between frames.
async function skipUntil(game, isDone, seconds, what) {
    drawingMode = 'skip';
    for (let frame = 1; !isDone(); frame++) {
        if (frame * kStep > seconds)
            throw new Error(`${what} did not happen in ${seconds} s of the game's time`);
        step(game, kStep);
        if (frame % 10 === 0) await pause();
    }
    drawingMode = 'draw';
}

async function skip(game, seconds) {
    let frames = Math.round(seconds / kStep);
    await skipUntil(game, () => frames-- <= 0, seconds + 1, 'waiting');
}

// Frames at the display's pace, as the page steps them: the game's work in each, in ms. The time taken to
// time the drawing is left out of the next frame's step, which would otherwise have more to do.
async function play(game, seconds) {
    const work = [];
    let previous = await nextFrame();
    for (const end = previous + 1000 * seconds; previous < end;) {
        const now = await nextFrame();
        const isTimed = work.length % kDrawingTimedEvery === 0;
        drawingMode = isTimed ? 'timed' : 'draw';
        work.push(step(game, (now - previous) / 1000));
        previous = isTimed ? await nextFrame() : now;
    }
    drawingMode = 'draw';
    return work;
}

// A finger, at places in the view's units.
const phase = {
    began: 0,
    moved: 1,
    ended: 2
};
const touch = (game, what, {x, y}) => game.zimblora_touch(1, what, x / kView.width, y / kView.height);

async function tap(game, place) {
    touch(game, phase.began, place);
    await skip(game, 0.1);
    touch(game, phase.ended, place);
    await skip(game, 0.1);
}

// Drags the list up by one row, and rests before lifting, so that it does not fling on.
async function scrollOneRow(game) {
    const at = {x: kBesideTiles, y: kView.height - 100};
    touch(game, phase.began, at);
    step(game, kStep);
    at.y -= 12;  // past the list's threshold: from here on it follows the finger
    touch(game, phase.moved, at);
    step(game, kStep);
    for (let i = 0; i < 10; i++) {
        at.y -= kTile.height / 10;
        touch(game, phase.moved, at);
        step(game, kStep);
    }
    await skip(game, 0.2);
    touch(game, phase.ended, at);
    await skip(game, 0.3);
}

// Each tile in turn: its level, its frames after the fade-in, and back home by the house button.
async function visit() {
    if (3 * canvas.height !== 4 * canvas.width)
        throw new Error('the tiles are sought where a 3:4 screen has them');
    const language = files.list.language;
    // A parent has once said no to the rate prompt, which would otherwise cover the menu on a third visit.
    localStorage.setItem(`zimblora/preferences-${language}.json`, JSON.stringify({RateNotShow: 1}));
    const {game} = await instantiate(await compile(files.list.module.address), canvas, memory, files);
    firstRun = game.zimblora_alloc(8);
    // Every file at hand, as after a first visit, so that no level waits for the network.
    await files.want(files.pick(files.list.all));
    await files.decodeAhead('boot', files.pick(files.list.boot));
    if (!game.zimblora_start(canvas.width, canvas.height)) throw new Error('the game did not start');

    let isMenuOpen = false;  // the game builds the menu from its atlases' descriptions
    const read = files.read.bind(files);
    files.read = path => {
        isMenuOpen ||= /^Images\/Atlas\/MainMenu_[^/]*\.json$/.test(path);
        return read(path);
    };
    const arriveAtMenu = async () => {
        isMenuOpen = false;
        await skipUntil(game, () => isMenuOpen, 30, 'the menu');
        await skip(game, 1);  // its fade-in
    };
    await arriveAtMenu();

    const levelCount = Object.keys(files.list.scenes).filter(scene => scene !== 'MainMenu').length;
    const cells = levelCount + (levelCount % 2);  // an odd alphabet leaves a cell empty before the digits
    const listHeight = (cells / 2) * kTile.height;
    const mostRowsScrolled = Math.floor((listHeight - (kView.height - kBar)) / kTile.height);
    const levels = [];
    let scrolled = 0;  // rows
    for (let cell = 0; cell < cells; cell++) {
        if (levelCount % 2 && cell === levelCount - kDigits) continue;
        const row = Math.floor(cell / 2);
        // The tile's row second from the top, where the list goes so far.
        for (; scrolled < Math.min(row - 1, mostRowsScrolled); scrolled++) await scrollOneRow(game);
        const tile = {x: kTile.width * ((cell % 2) + 0.5), y: kBar + kTile.height * (row - scrolled + 0.5)};
        const started = levelStarts().length;
        await tap(game, tile);
        await skipUntil(game, () => levelStarts().length > started, 30, `the level of tile ${cell + 1}`);
        const scene = levelStarts().at(-1).slice(kLevelStart.length);
        await skip(game, kFadeIn);
        drawings = [];
        const work = await play(game, kWatched);
        levels.push({scene, longest: Math.max(...work), drawings});
        await tap(game, kHouse);
        await arriveAtMenu();
    }
    return {levels, memory: game.memory.buffer.byteLength};
}

async function tour() {
    await files.want(files.pick(files.list.all));  // the tour runs to its end without giving the page a frame
    // The module also asks for what a level played a frame at a time needs, which the tour never calls.
    const unused = {level: () => 0, frame: () => {}};
    const {game} = await instantiate(await compile('playtest.wasm'), canvas, memory, files, {playtest: unused});
    const isPassed = game.playtest_tour(canvas.width, canvas.height) === 0;
    return {isPassed, memory: game.memory.buffer.byteLength};
}

const job = new URLSearchParams(location.search).get('job') === 'tour' ? tour : visit;
window.outcome = await files.open().then(job).catch(error => ({error: error.stack ?? String(error)}));
