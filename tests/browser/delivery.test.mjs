// What a family's visits fetch: a new build on the next visit, fetching only what changed and keeping one copy
// of each file (and none of another build), with no reload that hangs; the settings as the server has them
// now; the ring around the start button, full once the whole game is kept; and the module again when its
// download breaks off.

import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";

import {openLine} from "./line.mjs";
import {launchBrowser, openGame, shot, sites, startGame, waitForFirstMenu} from "./support.mjs";

const root = path.resolve(import.meta.dirname, "../..");
const kView = {width: 384, height: 512};
const kSeconds = 8;  // the longest that a reload may take to its start button
const kVk = {x: 120, y: 27};  // the bar's VK button, on a 384x512 view, when the settings give every link

let browser;
let work;
before(async () => {
    browser = await launchBrowser();
    work = fs.mkdtempSync(path.join(tmpdir(), "zimblora-updates-"));
});
after(async () => {
    await browser?.close();
    fs.rmSync(work, {recursive: true, force: true});
});

// The English site again, with one change: another picture on the start screen.
function buildWithNewPicture() {
    const resources = path.join(work, "resources");
    execFileSync("cp", ["-al", path.join(root, "build/resources"), resources]);  // links, but for the changed one
    const changed = path.join(resources, "Images/Loading-en.webp");
    fs.rmSync(changed);
    fs.copyFileSync(path.join(resources, "Images/Bg/Bg_Arctic.webp"), changed);
    const site = path.join(work, "en");
    execFileSync("node", [path.join(root, "tools/web/site.mjs"), "en", resources,
                          path.join(root, "build/scene-files-en.json"), path.join(sites, "module/zimblora-en.wasm"),
                          path.join(root, "src/platform/web/page"), path.join(root, "build/web-icons"), site]);
    return site;
}

const list = (site) => JSON.parse(fs.readFileSync(path.join(site, "files.json"), "utf8"));
const hashed = (sent) => sent.filter((reply) => reply.status === 200 && /\.[0-9a-f]{12}\.[a-z0-9]+$/.test(reply.path));
const buttonShows = (game) =>
    game.page.waitForFunction(() => !document.getElementById("play").hidden, null, {timeout: kSeconds * 1000});

// Every address that the site's caches hold, from inside the page.
const cached = (game) => game.page.evaluate(async () => {
    const urls = [];
    for (const name of await caches.keys()) {
        for (const request of await (await caches.open(name)).keys()) urls.push(new URL(request.url).pathname);
    }
    return urls;
});

test("an update shows on the next visit, fetches only what changed, and keeps one copy of each file", async () => {
    const a = path.join(sites, "en");
    const b = buildWithNewPicture();
    const line = await openLine(a, {bitsPerSecond: 40e6, latencyMs: 10});
    const game = await openGame(browser, line.url, kView);
    await buttonShows(game);
    const early = await game.page.evaluate(() => document.getElementById("kept").style.getPropertyValue("--kept"));
    assert.ok(Number(early) < 100, `the ring was at ${early} as the button showed`);
    await game.page.waitForSelector("#kept.full", {timeout: 60000});
    const kept = new Set(await cached(game));
    const wanted = await game.page.evaluate(async () => {
        const {FileStore} = await import(new URL(document.querySelector('link[href^="files."]').href));
        const files = new FileStore();
        await files.open();
        return files.pick(files.list.all).map((file) => `/${files.url(file)}`);
    });
    assert.deepEqual(wanted.filter((url) => !kept.has(url)), [], "the ring is full with all of the game kept");
    const before = await shot(game.page);

    await line.swap(b);
    // Build A's worker, still in charge, hands on a file of build B but does not keep it.
    const picture = list(b).all.find((file) => file.path === "Images/Loading-en.webp").address;
    const status = await game.page.evaluate((url) => fetch(url, {cache: "no-store"}).then((reply) => reply.status),
                                            picture);
    assert.equal(status, 200);
    assert.ok(!(await cached(game)).includes(`/${picture}`), "a worker kept a file of another build");
    const sentBefore = line.sent.length;
    for (const wait of ["commit", "load"]) {  // the second comes as the new worker takes over
        const start = Date.now();
        await game.page.reload({waitUntil: wait});
        if (wait === "load") await buttonShows(game);
        assert.ok(Date.now() - start < kSeconds * 1000, `a reload took ${Date.now() - start} ms`);
    }
    const shown = await game.page.evaluate(() => new URL(document.getElementById("picture").src).pathname);
    assert.equal(shown, `/${picture}`);
    const after = await shot(game.page);
    assert.ok(after.differsFrom(before, {x: 192, y: 100}, 60), "the start screen shows the new picture");
    await game.page.waitForSelector("#kept.full", {timeout: 60000});

    const changed = list(b).all.filter((file) => !list(a).all.some((old) => old.address === file.address));
    assert.deepEqual(changed.map((file) => file.path), ["Images/Loading-en.webp"]);
    assert.deepEqual(hashed(line.sent.slice(sentBefore)).map((reply) => reply.path), [`/${picture}`]);
    // The old picture goes once nothing needs it, and no file is kept twice.
    const oldPicture = `/${list(a).all.find((file) => file.path === "Images/Loading-en.webp").address}`;
    await game.page.waitForFunction(async (old) => {
        for (const name of await caches.keys()) {
            if ((await (await caches.open(name)).keys()).some((request) => request.url.endsWith(old))) return false;
        }
        return true;
    }, oldPicture, {timeout: 10000, polling: 200});
    const urls = await cached(game);
    const plain = (url) => url.replace(/\.[0-9a-f]{12}(\.[a-z0-9]+)$/, "$1");
    assert.equal(new Set(urls.map(plain)).size, urls.length, "each file is kept once");
    await game.context.close();
    await line.close();
});

test("a settings edit on the server shows on the next visit, and offline after it", async () => {
    const settings = path.join(work, "settings.json");
    fs.writeFileSync(settings, "{}\n");
    const line = await openLine(path.join(sites, "en"), {extras: {"/game/settings.json": settings}});
    const game = await openGame(browser, line.url, kView);
    await game.page.waitForSelector("#kept.full", {timeout: 120000});
    await startGame(game);
    const plain = await waitForFirstMenu(game);

    fs.writeFileSync(settings, JSON.stringify({supportAddress: "help@zimblora.example", vkUrl: "https://vk.example/z",
                                               facebookUrl: "https://facebook.example/z"}));
    for (const offline of [false, true]) {
        await game.context.setOffline(offline);
        await game.page.reload();
        await startGame(game);
        const bar = await waitForFirstMenu(game);
        assert.ok(bar.differsFrom(plain, kVk, 20), `the bar shows the links${offline ? " offline" : ""}`);
    }
    await game.context.close();
    await line.close();
});

test("a module download that breaks off is tried again", async () => {
    const line = await openLine(path.join(sites, "en"), {bitsPerSecond: 1e6});
    const context = await browser.newContext({viewport: kView, deviceScaleFactor: 2, hasTouch: true, isMobile: true});
    const page = await context.newPage();
    // Its first bytes have come (a connection lost before any is tried again by the browser itself).
    const coming = new Promise((resolve) => page.on("response", (reply) => reply.url().endsWith(".wasm") && resolve()));
    const lines = [];
    page.on("console", (message) => lines.push(message.text()));
    await page.goto(line.url);
    await coming;
    line.cut();
    line.mend();
    await page.waitForFunction(() => !document.getElementById("play").hidden, null, {timeout: 30000});
    assert.ok(lines.some((text) => text.startsWith("the module again")), lines.join("\n"));
    await context.close();
    await line.close();
});
