// The game's files, streamed into memory so that the game reads them at once: first what it starts with, then
// the scene it is about to open, then everything else in the background. Pictures of the scene at hand are
// decoded ahead, so that a texture goes up in the frame that asks for it.

const kParallel = 6;  // fetches at a time
const kTries = 3;     // before a file that does not come is given up

// @2x pictures when the smaller side of the screen is over 768 device pixels, as the game picks them.
export function density() { return Math.min(innerWidth, innerHeight) * devicePixelRatio > 768 ? '@2x' : ''; }

const isImage = path => /\.(webp|png|jpe?g)$/i.test(path);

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
        this.missing = new Set();  // paths that failed for good
        this.queue = [];           // paths to fetch, the most wanted first
        this.fetching = new Set();
        this.waiters = [];       // checks run after each arrival; those that return true are done
        this.keys = new Map();   // path -> content key, for pictures
        this.ahead = new Map();  // content key -> {scene, bitmap (once decoded), promise}
        this.density = density();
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

    // For the file system: 'file', 'dir' or null; the size; the bytes, fetched now if they must be.
    kind(path) { return this.sizes.has(path) ? 'file' : this.folders.has(path) ? 'dir' : null; }
    size(path) { return this.files.get(path)?.length ?? this.sizes.get(path); }

    read(path) {
        if (this.files.has(path) || this.missing.has(path)) return this.files.get(path) ?? null;
        console.warn(`late file: ${path}`);
        const request = new XMLHttpRequest();
        request.open('GET', this.url(path), false);
        // A synchronous request cannot ask for bytes, but it can take text of one byte a character.
        request.overrideMimeType('text/plain; charset=x-user-defined');
        try {
            request.send();
        } catch {
            return null;
        }
        if (request.status !== 200) return this.gone(path);
        const text = request.responseText;
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
        this.arrive(path, bytes);
        return bytes;
    }

    // Fetching.

    // Puts `paths` first in line; resolves once each has arrived or failed.
    want(paths) {
        const wanted = new Set(paths);
        this.queue = [...paths, ...this.queue.filter(path => !wanted.has(path))];
        this.pump();
        return new Promise(resolve => {
            const check = () => {
                if (!this.holds(paths)) return false;
                resolve();
                return true;
            };
            if (!check()) this.waiters.push(check);
        });
    }

    // Everything else, behind whatever is wanted.
    fetchTheRest() {
        const queued = new Set(this.queue);
        this.queue.push(...this.pick(this.list.all).filter(path => !queued.has(path)));
        this.pump();
    }

    // What the page has fetched or is fetching.
    urls() { return [...this.files.keys(), ...this.fetching].map(path => this.url(path)); }

    holds(paths) { return paths.every(path => this.files.has(path) || this.missing.has(path)); }

    pump() {
        while (this.fetching.size < kParallel && this.queue.length) {
            const path = this.queue.shift();
            if (this.holds([path]) || this.fetching.has(path)) continue;
            this.fetching.add(path);
            this.fetchFile(path).finally(() => {
                this.fetching.delete(path);
                this.pump();
            });
        }
    }

    async fetchFile(path) {
        const url = this.url(path);
        for (let tries = 1;; tries++) {
            try {
                const response = await fetch(url);
                if (!response.ok) return this.gone(path);
                return this.arrive(path, new Uint8Array(await response.arrayBuffer()));
            } catch (error) {
                if (tries === kTries) return this.gone(path, error.message);
                await new Promise(wake => setTimeout(wake, 1000 * tries));
            }
        }
    }

    arrive(path, bytes) {
        this.files.set(path, bytes);
        this.settle();
    }

    gone(path, why = 'not found') {
        console.warn(`cannot fetch ${path}: ${why}`);
        this.missing.add(path);
        this.settle();
        return null;
    }

    settle() { this.waiters = this.waiters.filter(check => !check()); }

    // Scenes and their pictures.

    // 1 once every file of the scene is here and its pictures are decoded; until then 0, and the scene comes
    // first in line.
    sceneAtHand(scene) {
        if (this.visit?.scene !== scene) {
            const visit = (this.visit = {scene, ready: false});
            const paths = this.pick(this.list.scenes[scene]);
            this.want(paths).then(() => this.decodeAhead(scene, paths)).then(() => (visit.ready = true));
        }
        if (!this.visit.ready) return 0;
        this.visit = null;  // the game opens the scene now, so a later question is another visit
        return 1;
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
