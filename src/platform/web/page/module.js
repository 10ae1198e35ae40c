// Compiles the game's module and gives it what it imports from the page.
import {kContract} from './contract.js';
import {openUrl, platform, systemLanguage} from './device.js';
import {Drawing} from './drawing.js';
import {Failure} from './failure.js';
import {Http} from './http.js';
import {Wasi} from './wasi.js';

async function fetchAndCompile(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    // Compiling while the bytes arrive needs the server to give the type.
    const typed = response.headers.get('Content-Type') === 'application/wasm';
    return typed ? WebAssembly.compileStreaming(response) : WebAssembly.compile(await response.arrayBuffer());
}

// A download that breaks off is tried once more; a second failure is the caller's.
export async function compile(url) {
    try {
        return await fetchAndCompile(url);
    } catch (error) {
        console.warn(`the module again, after: ${error.message}`);
        return fetchAndCompile(url);
    }
}

// The game's module with all that it imports: the page's files, drawing, fetching and the system's services.
// A module of another contract than this page's is never started, and a stopped one is called no more: after a
// fault it may be half-way through a change. `more` holds the imports of any other namespace, as a tool's
// module has.
export async function instantiate(module, canvas, memory, files, more = {}) {
    let game;
    let isStopped = false;
    const wasi = new Wasi(memory, files);
    const drawing = new Drawing(canvas, memory, files, {
        restored: () => game.zimblora_restored(),
        redraw: () => game.zimblora_redraw(),
    });
    const http = new Http((request, status, bytes) => {
        if (isStopped) return;
        if (!bytes) return game.zimblora_http_done(request, status, 0, -1);
        const pointer = bytes.length ? game.zimblora_alloc(bytes.length) : 0;
        memory.bytes.set(bytes, pointer);
        game.zimblora_http_done(request, status, pointer, bytes.length);
    });
    const zimblora = {
        open_url: (pointer, length) => openUrl(memory.string(pointer, length)),
        platform,
        language: (pointer, capacity) => memory.writeString(systemLanguage(), pointer, capacity),
        http_get: (request, pointer, length, timeoutMs) =>
            http.get(request, memory.string(pointer, length), timeoutMs),
        http_abort: request => http.abort(request),
        scene_at_hand: (pointer, length) => files.sceneFiles(memory.string(pointer, length)),
        scene_chosen: (pointer, length) => files.choose(memory.string(pointer, length)),
    };
    for (const name of ['texture_decode', 'texture_create', 'texture_write', 'texture_free', 'draw']) {
        zimblora[name] = drawing[name].bind(drawing);
    }
    const unknown = WebAssembly.Module.imports(module).filter(
        wanted => wanted.module === 'zimblora' && !(wanted.name in zimblora));
    if (unknown.length)
        throw new Failure('contract', `the page has no ${unknown.map(i => i.name).join(', ')}`);
    const instance =
        await WebAssembly.instantiate(module, {...more, wasi_snapshot_preview1: wasi.imports(module), zimblora});
    // Once stopped, each function of the game does nothing.
    const nothing = () => {};
    game = new Proxy(instance.exports, {
        get: (exports, name) => (isStopped && typeof exports[name] === 'function' ? nothing : exports[name]),
    });
    const contract = game.zimblora_contract?.();
    if (contract !== kContract)
        throw new Failure('contract', `the module's is ${contract}, the page's ${kContract}`);
    memory.attach(game.memory);
    game._initialize();
    return {game, drawing, stop: () => (isStopped = true)};
}
