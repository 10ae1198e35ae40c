// What the page survives and how it fails: a drawing context lost mid-level and given back, a browser or a
// site that cannot start the game, and two tabs that share the preferences.

import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";

import {goHome, kFirstTile, kHouse, launchBrowser, openGame, servePlaytest, serveSite, shot, sites, startGame, tapTile,
        waitForChange, waitForFirstMenu, waitForLine} from "./support.mjs";

let browser;
before(async () => (browser = await launchBrowser()));
after(async () => browser?.close());

// Points on a 384x512 view, where the game fills the page.
const kTail = {x: 150, y: 450};  // of the alligator in its place
const kSky = {x: 340, y: 250};
const kTrunk = {x: 15, y: 300};
const kMusicButton = {x: 263, y: 27};

const errors = (game) => game.lines.filter((line) => /page error|WebGL: |does not belong|cannot go on/.test(line));
const twoFrames = (page) =>
    page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));

// A phone's view, whose pages run `script` before their own.
async function phoneContext(script) {
    const context = await browser.newContext({viewport: {width: 384, height: 512}, deviceScaleFactor: 2,
                                              hasTouch: true, isMobile: true, serviceWorkers: "allow"});
    await context.addInitScript(script);
    return context;
}

// Counts the page's calls of drawElements.
const countDraws = () => {
    window.draws = 0;
    const drawElements = WebGL2RenderingContext.prototype.drawElements;
    WebGL2RenderingContext.prototype.drawElements = function (...args) {
        ++window.draws;
        return drawElements.apply(this, args);
    };
};

const drawsIn = (page, ms) => page.evaluate(async (ms) => {
    const from = window.draws;
    await new Promise((wait) => setTimeout(wait, ms));
    return window.draws - from;
}, ms);

// Takes the drawing context away from a game that is drawing, checks that the game holds still meanwhile, gives
// it back and checks that its picture at `points` is as it was within a second. Returns the picture then.
async function loseAndGiveBack(game, points) {
    const {page} = game;
    assert.ok(await drawsIn(page, 300) > 0, "the game draws as it plays");
    const before = await shot(page);
    await page.evaluate(() => {
        window.loseContext = document.getElementById("game").getContext("webgl2").getExtension("WEBGL_lose_context");
        window.loseContext.loseContext();
    });
    await waitForLine(game, /^the drawing context was lost$/);
    assert.equal(await drawsIn(page, 500), 0, "the game held still");
    const start = Date.now();
    await page.evaluate(() => window.loseContext.restoreContext());
    const back = await waitForLine(game, /^the drawing context is back/, 5);
    await twoFrames(page);
    const ms = Date.now() - start;  // a frame has drawn the pictures
    const restored = await shot(page);
    console.log(`${back}; its picture shown ${ms} ms after the context was given back`);
    assert.ok(ms < 1000, `the picture took ${ms} ms to come back`);
    for (const at of points) assert.ok(!restored.differsFrom(before, at), `as it was at ${at.x}, ${at.y}`);
    return restored;
}

// Waits until the alligator has walked to its place: its green at `kTail` for a second.
async function waitForAlligator(game) {
    const isGreen = (picture) => {
        const i = 4 * (Math.round(kTail.y * picture.scale) * picture.width + Math.round(kTail.x * picture.scale));
        const [r, g, b] = picture.data.slice(i, i + 3);
        return g > r + 40 && g > b + 40;
    };
    for (let since = Date.now(), end = since + 60000; Date.now() < end; await game.page.waitForTimeout(200)) {
        if (!isGreen(await shot(game.page))) since = Date.now();
        else if (Date.now() - since > 1000) return;
    }
    throw new Error("the alligator did not come to its place");
}

test("a drawing context lost mid-level comes back with the level's picture, and the level goes on", async () => {
    const site = await serveSite("en");
    const context = await phoneContext(countDraws);
    const game = await openGame(browser, site.url, {context});
    await startGame(game);
    const menu = await waitForFirstMenu(game);
    await tapTile(game, kFirstTile, "Letter_1A");
    await waitForLine(game, /^analytics: LevelStart_Letter_1A$/);
    await waitForAlligator(game);
    const restored = await loseAndGiveBack(game, [kSky, kTail, kHouse]);

    // The animal still follows a finger, and the house leads to the menu, whose tile opens the level again.
    const to = {x: 300, y: 330};
    await game.fingers.drag(1, kTail, to, {hold: false});
    await twoFrames(game.page);
    assert.ok(restored.differsFrom(await shot(game.page), to), "the alligator went with the finger");
    await goHome(game, menu);
    await tapTile(game, kFirstTile, "Letter_1A");
    await waitForLine(game, /^analytics: LevelStart_Letter_1A$/, 10, 2);
    for (const end = Date.now() + 10000; (await shot(game.page)).colours < 1000;) {
        assert.ok(Date.now() < end, "the level shows its pictures");
    }
    assert.deepEqual(errors(game), []);
    await context.close();
    site.close();
});

test("the careful player finishes a level whose drawing context was lost and given back in the middle", async () => {
    const site = await servePlaytest("en");
    const context = await phoneContext(countDraws);
    const game = await openGame(browser, `${site.url}playtest.html?level=Letter_1A`, {context});
    await waitForLine(game, /^moment: 1-greeting$/, 60);  // the play has begun
    await loseAndGiveBack(game, [kSky, kTrunk, kHouse]);
    const moments = game.lines.filter((line) => /^moment: /.test(line)).length;
    await waitForLine(game, /^playtest: /, 120);
    assert.ok(game.lines.filter((line) => /^moment: /.test(line)).length > moments, "the level went on");
    assert.ok(game.lines.some((line) => /^Letter_1A ok /.test(line)), game.lines.slice(-5).join("\n"));
    assert.deepEqual(errors(game), []);
    await context.close();
    site.close();
});

// A page whose contract is not the module's, as a page kept from before an update.
const otherContract = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "zimblora-")), "contract.js");
fs.writeFileSync(otherContract, "export const kContract = 1;\nexport const kMixRate = 32000;\nexport const kLargestReply = 0;\n");

// The addresses of the English site's module and contract, which carry their content.
const listing = JSON.parse(fs.readFileSync(path.join(sites, "en", "files.json"), "utf8"));
const address = (file) => "/" + listing.shell.find((entry) => entry.path === file).address;

for (const {why, language, extras = {}, webgl = true, line} of [
    {why: "without WebGL", language: "en", webgl: false, line: /has no WebGL2/},
    {why: "without its file list", language: "ru", extras: {"/files.json": "/nothing"}, line: /^Список файлов игры/},
    {why: "without its module", language: "en", extras: {["/" + listing.module.address]: "/nothing"}, line: /game itself did not arrive/},
    {why: "with another contract", language: "en", extras: {[address("contract.js")]: otherContract}, line: /older or newer/},
]) test(`${language}: a page ${why} shows the failure picture and says what is missing`, async () => {
    const other = webgl ? browser : await launchBrowser(["--disable-webgl"]);
    const site = await serveSite(language, extras);
    const game = await openGame(other, site.url, {width: 384, height: 512});
    await game.page.locator("#failure").waitFor({state: "visible", timeout: 30000});
    assert.match(await game.page.locator("#failure-line").textContent(), line);
    assert.ok((await shot(game.page)).colours > 20, "the picture shows");
    assert.equal(await game.page.locator("#play").count(), 0, "no button leads nowhere");
    await waitForLine(game, /^the game cannot go on: /);
    await game.context.close();
    site.close();
    if (!webgl) await other.close();
});

// The game faults in the middle of a frame, once it has drawn for a second: the page's draw, which the module
// calls, throws through it. Each call of the module after that is counted.
const faultMidFrame = () => {
    const instantiate = WebAssembly.instantiate;
    let hasFaulted = false;
    window.callsAfterFault = [];
    WebAssembly.instantiate = async (module, imports) => {
        const draw = imports.zimblora.draw;
        let draws = 0;
        imports.zimblora.draw = (...args) => {
            if (++draws < 60) return draw(...args);
            hasFaulted = true;
            throw new Error("a fault in the middle of a frame");
        };
        const {exports} = await instantiate(module, imports);
        const called = (name, call) => (...args) => (hasFaulted && window.callsAfterFault.push(name), call(...args));
        return {exports: Object.fromEntries(Object.entries(exports).map(
            ([name, value]) => [name, typeof value === "function" ? called(name, value) : value]))};
    };
};

test("ru: a game that faults in the middle of a frame shows the failure picture and is called no more", async () => {
    const site = await serveSite("ru");
    const context = await phoneContext(faultMidFrame);
    const game = await openGame(browser, site.url, {context});
    await startGame(game);
    await game.page.locator("#failure").waitFor({state: "visible", timeout: 30000});
    assert.match(await game.page.locator("#failure-line").textContent(), /^Игра остановилась/);
    assert.ok((await shot(game.page)).colours > 20, "the picture shows");
    await waitForLine(game, /^the game cannot go on: a fault in the middle of a frame/);

    // Whatever comes next, the page leaves the game alone.
    await game.fingers.tap(kSky.x, kSky.y);
    await game.page.keyboard.press("Escape");
    await hide(game.page);
    await twoFrames(game.page);
    assert.deepEqual(await game.page.evaluate(() => window.callsAfterFault), []);
    await context.close();
    site.close();
});

// What a browser does to a tab when another comes to the front: it hides it, and stops its frames. (In
// headless Chromium every tab stays visible.)
async function hide(page, {freeze = false} = {}) {
    await page.evaluate(() => {
        Object.defineProperty(document, "hidden", {value: true});
        document.dispatchEvent(new Event("visibilitychange"));
    });
    const session = await page.context().newCDPSession(page);
    if (freeze) await session.send("Page.setWebLifecycleState", {state: "frozen"});
    return session;
}

test("a choice made in one tab survives reloads of another", async () => {
    const site = await serveSite("en");
    const other = await openGame(browser, site.url, {width: 384, height: 512});
    await startGame(other);
    await waitForFirstMenu(other);
    const frozen = await hide(other.page, {freeze: true});
    const one = await openGame(browser, site.url, {context: other.context});
    await one.page.bringToFront();  // which takes the fingers
    await startGame(one);
    const on = await waitForFirstMenu(one);
    await one.fingers.tap(kMusicButton.x, kMusicButton.y);
    await waitForChange(one, "the switch showing that the music is off", on, kMusicButton, 20);
    await hide(one.page);
    const stored = () => other.page.evaluate(() => JSON.parse(localStorage.getItem("zimblora/preferences-en.json")));
    assert.equal((await stored()).isPlayMusic, 0, "the tab kept the choice as it was hidden");

    // The other tab, which read the music as on, is hidden by each of its reloads.
    await one.page.close();
    await other.page.bringToFront();
    await frozen.send("Page.setWebLifecycleState", {state: "active"});
    for (let reload = 0; reload < 2; reload++) {
        await other.page.reload();
        await startGame(other);
        await waitForFirstMenu(other);
    }
    assert.equal((await stored()).isPlayMusic, 0);
    await other.context.close();
    site.close();
});
