// The game's files, streamed into memory so that the game reads them at once: first what it starts with, then
// the scene it is about to open, then everything else in the background. Pictures of the scene at hand are
// decoded ahead, so that a texture goes up in the frame that asks for it. The game never waits for a file: a
// scene opens once all of its files are here, and one that is still missing reads as missing.
//
// While the network is gone (the browser says it is offline, or a fetch fails or brings nothing for a while)
// the background rests. Files that the game waits for are still asked for, and come from the copies that the
// service worker keeps; while the browser thinks it is online they come from those copies alone, since the
// line has failed and a fetch may hang, so that whatever is kept plays and the rest fails at once. The file
// that failed goes to the network now and then, more rarely each time, and whenever the player chooses a
// scene; the background resumes when the browser is online again or that file comes after all.

const kParallel = 6;  // fetches at a time
const kRetryMs = 1000;  // before a second try, when the browser says it is online
const kStallMs = 5000;  // without a byte, before a fetch is given up: a cut line may never say that it is cut
const kFirstProbeMs = 2000;
const kLastProbeMs = 30000;

// What the page says of a scene's files, as the game reads it.
export const kComing = 0;
export const kHere = 1;
export const kUnreachable = 2;

const kMenu = 'MainMenu';  // the one scene that is no level

// @2x pictures when the smaller side of the screen is over 768 device pixels, as the game picks them.
export function density() { return Math.min(innerWidth, innerHeight) * devicePixelRatio > 768 ? '@2x' : ''; }

const isImage = path => /\.(webp|png|jpe?g)$/i.test(path);
const later = ms => new Promise(wake => setTimeout(wake, ms));

// The bytes of the service worker's copy of `url`, or no network (as a failed fetch).
async function keptBytes(url) {
    const kept = await globalThis.caches?.match(new URL(url, location.href).href);
    if (!kept) throw new Error('not kept, and the network rests');
    return {bytes: new Uint8Array(await kept.arrayBuffer())};
}

// The bytes at `url`, or the reply's status when the server has none. A reply that brings nothing for
// kStallMs, before its headers or in its body, is given up.
async function fetchBytes(url) {
    const stop = new AbortController();
    let timer;
    const wait = () => {
        clearTimeout(timer);
        timer = setTimeout(() => stop.abort(new DOMException(`nothing came for ${kStallMs / 1000} s`, 'TimeoutError')),
                           kStallMs);
    };
    wait();
    try {
        const response = await fetch(url, {signal: stop.signal});
        if (!response.ok) return {status: response.status};
        const parts = [];
        for (const reader = response.body.getReader();;) {
            wait();
            const {done, value} = await reader.read();
            if (done) break;
            parts.push(value);
        }
        const bytes = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
        parts.reduce((at, part) => (bytes.set(part, at), at + part.length), 0);
        return {bytes};
    } finally {
        clearTimeout(timer);
    }
}

// FNV-1a of every byte, and the length: the same picture from the store or from the game finds its bitmap.
export function contentKey(bytes) {
    let hash = 0x811c9dc5;
    for (let i = 0; i < bytes.length; i++) hash = Math.imul(hash ^ bytes[i], 0x01000193);
    return `${hash >>> 0}:${bytes.length}`;
}

// A picture's bitmap, premultiplied as the drawing wants it.
export const decode = bytes =>
    createImageBitmap(new Blob([bytes]), {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});

export class FileStore {
    constructor() {
        this.files = new Map();    // path -> bytes
        this.missing = new Set();  // paths that the server does not have
        this.failed = new Set();   // paths whose last fetch found no network
        this.named = new Set();    // paths that the game asked for before they were here
        this.queue = [];           // paths to fetch, the most wanted first
        this.urgent = new Set();   // those of the queue that the game waits for, fetched even offline
        this.fetching = new Set();
        this.waiters = [];       // checks run after each arrival; those that return true are done
        this.keys = new Map();   // path -> content key, for pictures
        this.ahead = new Map();  // content key -> {scene, bitmap (once decoded), promise}
        this.density = density();
        this.resting = !navigator.onLine;  // the background waits for the network
        this.probing = null;               // the failed file that is tried again while resting
        this.probe = null;                 // the timer of its next try
        this.probeMs = kFirstProbeMs;
        addEventListener('online', () => this.resume());
        addEventListener('offline', () => this.rest());
    }

    // Reads files.json, asking the server past any cache, as it names this build's files.
    async open() {
        const response = await fetch('files.json', {cache: 'no-cache'});
        if (!response.ok) throw new Error(`files.json: ${response.status}`);
        this.list = await response.json();
        this.sizes = new Map(this.list.all.map(entry => [entry.path, entry.bytes]));
        this.addresses = new Map(this.list.all.map(entry => [entry.path, entry.address]));
        this.folders = new Set(['']);
        for (const path of this.sizes.keys()) {
            for (let end = path.indexOf('/'); end > 0; end = path.indexOf('/', end + 1)) {
                this.folders.add(path.slice(0, end));
            }
        }
    }

    // A file's address carries a hash of its content, so that no cache can hand another with this list.
    url(path) { return encodeURI(this.addresses.get(path)); }

    // The paths of `entries` that this screen uses: of a picture with an @2x twin, only one of the two.
    pick(entries = []) {
        const twin = path => path.replace(/(\.[a-z]+)$/i, '@2x$1');
        return entries.map(entry => entry.path).filter(path => {
            const big = path.includes('@2x.');
            return this.density ? big || !this.sizes.has(twin(path)) : !big;
        });
    }

    // Every file that `scene` may read: its own, and for a level those that any level may read.
    needs(scene) {
        const own = this.list.scenes[scene];
        return this.pick(own && scene !== kMenu ? [...own, ...this.list.levels] : own);
    }

    // For the file system: 'file', 'dir' or null; the size; the bytes.
    kind(path) { return this.sizes.has(path) ? 'file' : this.folders.has(path) ? 'dir' : null; }
    size(path) { return this.files.get(path)?.length ?? this.sizes.get(path); }

    // A file that is not here yet reads as missing, named once, and comes first in line for the next time.
    read(path) {
        const bytes = this.files.get(path);
        if (bytes || this.missing.has(path)) return bytes ?? null;
        if (!this.named.has(path)) console.error(`missing file: ${path} (not fetched yet)`);
        this.named.add(path);
        this.want([path]);
        return null;
    }

    // Fetching.

    // Puts `paths` first in line, those that failed too; resolves once each has arrived, or failed again.
    want(paths) {
        const wanted = new Set(paths);
        for (const path of paths) {
            this.urgent.add(path);
            this.failed.delete(path);
        }
        this.queue = [...paths, ...this.queue.filter(path => !wanted.has(path))];
        this.pump();
        return new Promise(resolve => {
            const check = () => {
                if (!this.settled(paths)) return false;
                resolve();
                return true;
            };
            if (!check()) this.waiters.push(check);
        });
    }

    // Everything else, behind whatever is wanted: `first`, then the rest.
    fetchTheRest(first = []) {
        const queued = new Set(this.queue);
        this.queue.push(...new Set([...first, ...this.pick(this.list.all)].filter(path => !queued.has(path))));
        this.pump();
    }

    // What the page has fetched or is fetching.
    urls() { return [...this.files.keys(), ...this.fetching].map(path => this.url(path)); }

    holds(paths) { return paths.every(path => this.files.has(path) || this.missing.has(path)); }
    settled(paths) {
        return paths.every(path => this.files.has(path) || this.missing.has(path) || this.failed.has(path));
    }

    // Starts what the line has room for: what the game waits for at any time, the background only while the
    // network is there.
    pump() {
        while (this.fetching.size < kParallel && this.queue.length) {
            const path = this.queue[0];
            if (this.resting && !this.urgent.has(path)) break;
            this.queue.shift();
            if (this.holds([path]) || this.fetching.has(path)) continue;
            this.fetching.add(path);
            this.fetchFile(path).finally(() => {
                this.fetching.delete(path);
                this.pump();
            });
        }
    }

    // A file that broke off is tried once more, unless the network seems gone; one that brought nothing for a
    // while is not, as that wait was long enough.
    async fetchFile(path) {
        const url = this.url(path);
        this.failed.delete(path);
        for (let tries = 1;; tries++) {
            try {
                const keptOnly = this.resting && navigator.onLine && path !== this.probing;
                const asked = keptOnly ? keptBytes(url) : fetchBytes(url);
                const {bytes, status} = await asked;
                return bytes ? this.arrive(path, bytes) : this.gone(path, status);
            } catch (error) {
                const isStall = error.name === 'TimeoutError';
                if (tries > 1 || isStall || this.resting || !navigator.onLine) return this.fail(path, error.message);
                await later(kRetryMs);
            }
        }
    }

    arrive(path, bytes) {
        this.files.set(path, bytes);
        this.urgent.delete(path);
        if (this.probing === path) this.resume();  // the file that found no network has come after all
        this.settle();
    }

    // The server has no such file: it never comes.
    gone(path, why) {
        console.warn(`cannot fetch ${path}: ${why}`);
        this.missing.add(path);
        this.urgent.delete(path);
        this.settle();
        return null;
    }

    // No network: the file goes back in line, behind what is wanted, and the background rests.
    fail(path, why) {
        if (!this.resting) console.warn(`cannot fetch ${path}: ${why}; the background rests until the network is back`);
        this.failed.add(path);
        this.urgent.delete(path);
        const urgent = this.queue.findIndex(queued => !this.urgent.has(queued));
        this.queue.splice(urgent < 0 ? this.queue.length : urgent, 0, path);
        this.rest(path);
        this.settle();
        return null;
    }

    settle() { this.waiters = this.waiters.filter(check => !check()); }

    // While the browser says it is online, the file that failed is tried again after a while, each time later.
    rest(failedPath = null) {
        this.resting = true;
        if (failedPath && (this.probing === failedPath || !this.probing)) this.probing = failedPath;
        if (this.probe || !navigator.onLine || !this.probing) return;
        this.probe = setTimeout(() => this.tryNetwork(), this.probeMs);
    }

    // The file that failed goes to the network, alone.
    tryNetwork() {
        clearTimeout(this.probe);
        this.probe = null;
        this.probeMs = Math.min(2 * this.probeMs, kLastProbeMs);
        if (this.resting && !this.holds([this.probing])) this.want([this.probing]);
    }

    resume() {
        clearTimeout(this.probe);
        Object.assign(this, {resting: false, probe: null, probing: null, probeMs: kFirstProbeMs});
        this.pump();
    }

    // Scenes and their pictures.

    // The player has chosen `scene`: its files come first, those that failed are tried again, and its pictures
    // are decoded once they are here.
    choose(scene) {
        if (!this.list.scenes[scene]) return;
        if (this.resting && navigator.onLine) this.tryNetwork();  // in case it is back: a child is waiting
        const paths = this.needs(scene);
        const visit = (this.visit = {scene, state: kComing});
        this.want(paths).then(() => {
            if (!paths.every(path => this.files.has(path))) return (visit.state = kUnreachable);
            return this.decodeAhead(scene, paths).then(() => (visit.state = kHere));
        });
    }

    // kHere once every file that the scene may read is here and its pictures are decoded; kUnreachable when
    // some cannot come; kComing until then.
    sceneFiles(scene) {
        if (!this.list.scenes[scene]) return kHere;  // the loading scene's are here before the game starts
        if (this.visit?.scene !== scene) this.choose(scene);
        return this.visit.state;
    }

    // Decodes the pictures among `paths`, and lets go of those of other scenes that the game never took.
    decodeAhead(scene, paths) {
        for (const [key, entry] of this.ahead) {
            if (entry.scene === scene) continue;
            entry.dropped = true;
            entry.bitmap?.close();
            this.ahead.delete(key);
        }
        return Promise.all(paths.filter(path => isImage(path) && this.files.has(path)).map(path => {
            if (!this.keys.has(path)) this.keys.set(path, contentKey(this.files.get(path)));
            const key = this.keys.get(path);
            if (!this.ahead.has(key)) {
                const entry = {scene};
                const decoded = bitmap => {
                    if (!entry.dropped) return (entry.bitmap = bitmap);
                    bitmap.close();
                };
                const failed = error => console.warn(`cannot decode ${path}: ${error.message}`);
                entry.promise = decode(this.files.get(path)).then(decoded, failed);
                this.ahead.set(key, entry);
            }
            return this.ahead.get(key).promise;
        }));
    }

    // The decoded picture of `bytes`, the caller's to close: a bitmap when one waits, else a promise of one
    // (of undefined if the picture cannot be decoded).
    bitmap(bytes) {
        const key = contentKey(bytes);
        const entry = this.ahead.get(key);
        this.ahead.delete(key);
        if (entry) return entry.bitmap ?? entry.promise;
        const failed = error => console.warn(`cannot decode a picture: ${error.message}`);
        return decode(bytes).catch(failed);  // the blob has copied the bytes before the game moves them
    }
}
