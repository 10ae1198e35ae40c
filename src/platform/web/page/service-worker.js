// Keeps the site on the device, so that after one visit the game plays with the network cut.
//
// One cache, `zimblora SCOPE`, keyed by address. Almost every file's address carries a hash of its content, so
// such a file never changes: it is answered from the cache, or fetched and kept, and one copy serves every
// build that lists it. The few with fixed names (the page, files.json, the manifest, the icons and the
// shipper's game/settings.json) are asked of the network first, with the kept copy when it fails or is slow.
// A worker keeps those of its own build when it installs, and the settings whenever they arrive. It keeps no
// file that its build does not list: it holds its build's list under an address of its own for that.
//
// The site writer stamps the build into this file, so that a new build is a new worker. It installs by keeping
// its build's page and scripts, fetching only what the cache lacks, and takes over at once; a page that another
// build's worker serves waits for that before it fetches the module and streams the game, and nothing here
// waits on a page. Old copies go only when a page of the newest build has all of it kept and is the only one
// open, so that no page can still need them.

const kBuild = 'unbuilt';
const kPatienceMs = 3000;  // for the network, when the cache could answer
const cacheName = `zimblora ${registration.scope}`;  // each language's site keeps its own

const isHashed = url => /\.[0-9a-f]{12}(\.[^./]*)?$/.test(new URL(url).pathname);
const here = url => new URL(url, registration.scope).href;
// A file with a fixed name is asked of the server, not of the browser's cache, which may be older.
const revalidated = url => new Request(url, {cache: 'no-cache'});

const ownListing = listing => `build-${listing.version}.json`;

// Every address of a build, at both densities.
const addresses = listing => ['files.json', ownListing(listing), listing.module.address,
                              ...[...listing.shell, ...listing.all].map(file => file.address)];

// The addresses of this worker's build, as it kept them when it installed.
let ownAddresses = null;
const isOwn = async url => {
    ownAddresses ??= caches.open(cacheName)
                         .then(cache => cache.match(ownListing({version: kBuild})))
                         .then(listed => listed?.json())
                         .then(listing => new Set(listing ? addresses(listing).map(here) : []));
    return (await ownAddresses).has(here(url));
};

async function install() {
    const response = await fetch(revalidated('files.json'));
    const listing = await response.clone().json();
    // A site that changed again since this worker was fetched is kept by the next worker.
    if (listing.version !== kBuild) throw new Error(`files.json is of build ${listing.version}, not ${kBuild}`);
    const cache = await caches.open(cacheName);
    const keep = async url => {
        if (!isHashed(here(url))) return cache.add(revalidated(url));
        if (!(await cache.match(url))) await cache.add(url);
    };
    await Promise.all(listing.shell.map(file => keep(file.address)));
    await cache.put(ownListing(listing), response.clone());
    await cache.put('files.json', response);  // last, as the sign that the rest is kept
}

addEventListener('install', event => event.waitUntil(install().then(() => skipWaiting())));
addEventListener('activate', event => event.waitUntil(clients.claim()));

addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || !request.url.startsWith(registration.scope)) return;
    event.respondWith(isHashed(request.url) ? fromCache(request) : fromNetwork(request));
});

addEventListener('message', event => {
    const ours = urls => urls.filter(url => url.startsWith(registration.scope));
    if (event.data?.keep) event.waitUntil(keepMissing(ours(event.data.keep)));
    if (event.data?.tidy) event.waitUntil(tidy(event.data.tidy));
});

// What a page fetched before this worker took it over. A hashed file comes from the browser's cache, if the
// server let it keep one.
async function keepMissing(urls) {
    const cache = await caches.open(cacheName);
    await Promise.all(urls.map(async url => {
        if (!(await isOwn(url)) || (await cache.match(url))) return;
        await cache.add(isHashed(url) ? url : revalidated(url)).catch(() => {});
    }));
}

// Lets go of what the build `version` does not list, once its page, alone, has all it needs.
async function tidy(version) {
    if ((await clients.matchAll({type: 'window'})).length > 1) return;  // another may be of an older build
    const cache = await caches.open(cacheName);
    const listing = await (await cache.match('files.json'))?.json();
    if (listing?.version !== version) return;
    const listed = new Set(addresses(listing).map(here));
    for (const request of await cache.keys()) {
        if (!listed.has(request.url)) await cache.delete(request);
    }
    const older = name => name.startsWith(`zimblora ${registration.scope}`) && name !== cacheName;
    for (const name of (await caches.keys()).filter(older)) await caches.delete(name);
}

function keep(cache, request, response) {
    if (response.ok) cache.put(request, response.clone()).catch(() => {});  // a full disk only costs the copy
    return response;
}

async function fromCache(request) {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(request);
    if (kept) return kept;
    const response = await fetch(request);
    return (await isOwn(request.url)) ? keep(cache, request, response) : response;
}

// The settings are kept whenever they come; the page's other fixed files only as their build's worker installs.
async function fromNetwork(request) {
    const cache = await caches.open(cacheName);
    const isSettings = request.url === here('game/settings.json');
    const fresh = fetch(request.mode === 'navigate' ? request : revalidated(request.url))
                      .then(response => (isSettings ? keep(cache, request, response) : response));
    const cached = (await cache.match(request, {ignoreSearch: true})) ??
        (request.mode === 'navigate' ? await cache.match('./') : undefined);
    if (!cached) return fresh;
    const slow = new Promise(resolve => setTimeout(() => resolve(cached), kPatienceMs));
    return Promise.race([fresh.then(response => (response.ok ? response : cached), () => cached), slow]);
}
