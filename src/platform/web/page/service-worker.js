// Keeps the site on the device, so that after one visit the game plays with the network cut. The page itself
// comes from the network while it answers; the game's files, whose addresses carry the site's version, come
// from the cache, and each goes in as it passes.

const version = new URL(location.href).searchParams.get('v');
const prefix = `zimblora ${registration.scope} `;  // each language's site keeps its own
const cacheName = prefix + version;
const kPatienceMs = 3000;  // for the network, when the cache could answer

// The page asks for the game's files and the module with the version in their address.
const isGameFile = url =>
    url.startsWith(registration.scope + 'game/') || new URL(url).pathname.endsWith('.wasm');
// The page itself is asked of the server, not of the browser's cache, which may be older.
const revalidated = request => new Request(request, {cache: 'no-cache'});

// The page's own files, which the site's list names, and the list itself.
async function keepShell() {
    const cache = await caches.open(cacheName);
    const listing = await (await fetch(revalidated('files.json'))).json();
    const shell = ['./', 'files.json', ...listing.shell];
    await Promise.all(shell.map(url => cache.add(revalidated(url)).catch(() => {})));
}

addEventListener('install', event => {
    event.waitUntil(keepShell().catch(() => {}).then(() => skipWaiting()));
});

addEventListener('activate', event => {
    const old = name => name.startsWith(prefix) && name !== cacheName;
    event.waitUntil(caches.keys()
                        .then(names => Promise.all(names.filter(old).map(name => caches.delete(name))))
                        .then(() => clients.claim()));
});

addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || !request.url.startsWith(registration.scope)) return;
    event.respondWith(isGameFile(request.url) ? fromCache(request) : fromNetwork(request));
});

// The page hands over what it fetched before this worker took it over.
addEventListener('message', event => {
    const urls = (event.data?.keep ?? []).filter(url => url.startsWith(registration.scope));
    event.waitUntil(caches.open(cacheName).then(cache => Promise.all(urls.map(async url => {
        if (!(await cache.match(url))) await cache.add(revalidated(url)).catch(() => {});
    }))));
});

function keep(cache, request, response) {
    if (response.ok) cache.put(request, response.clone()).catch(() => {});  // a full disk only costs the copy
    return response;
}

async function fromCache(request) {
    const cache = await caches.open(cacheName);
    return (await cache.match(request)) ?? keep(cache, request, await fetch(request));
}

async function fromNetwork(request) {
    const cache = await caches.open(cacheName);
    const fresh = fetch(request).then(response => keep(cache, request, response));
    const cached = (await cache.match(request, {ignoreSearch: true})) ??
        (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    if (!cached) return fresh;
    const slow = new Promise(resolve => setTimeout(() => resolve(cached), kPatienceMs));
    return Promise.race([fresh.then(response => (response.ok ? response : cached), () => cached), slow]);
}
