// What the page survives and how it fails: a drawing context lost mid-level and given back, a browser or a
// site that cannot start the game, and two tabs that share the preferences.

import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";

import {launchBrowser, openGame, serveSite, shot, sites, startGame, waitForChange, waitForFirstMenu,
        waitForLine} from "./support.mjs";

let browser;
before(async () => (browser = await launchBrowser()));
after(async () => browser?.close());

// Points on a 384x512 view, where the game fills the page.
const kTileA = {x: 100, y: 140};
const kAlligator = {x: 182, y: 420};
const kSky = {x: 340, y: 250};
const kHouse = {x: 25, y: 25};
const kMusicButton = {x: 263, y: 27};
const kGround = {x: 40, y: 470};

const errors = (game) => game.lines.filter((line) => /page error|WebGL: |does not belong|cannot go on/.test(line));

test("a drawing context lost mid-level comes back with the level's picture, and the level goes on", async () => {
    const site = await serveSite("en");
    const game = await openGame(browser, site.url, {width: 384, height: 512});
    await startGame(game);
    await game.page.waitForTimeout(6000);  // the loading scene
    await game.fingers.tap(kTileA.x, kTileA.y);
    await waitForLine(game, /^analytics: LevelStart_Letter_1A$/);
    await game.page.waitForTimeout(16000);  // the greeting and the walk to its place
    const before = await shot(game.page);

    await game.page.evaluate(() => {
        window.loseContext = document.getElementById("game").getContext("webgl2").getExtension("WEBGL_lose_context");
        window.loseContext.loseContext();
    });
    await waitForLine(game, /^the drawing context was lost$/);
    await game.page.waitForTimeout(1000);  // the game holds still meanwhile
    const start = Date.now();
    await game.page.evaluate(() => window.loseContext.restoreContext());
    const back = await waitForLine(game, /^the drawing context is back/, 5);
    await game.page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
    const ms = Date.now() - start;  // a frame has drawn the pictures
    const restored = await shot(game.page);
    console.log(`${back}; its picture shown ${ms} ms after the context was given back`);
    assert.ok(ms < 1000, `the picture took ${ms} ms to come back`);
    for (const at of [kSky, kGround, kHouse]) assert.ok(!restored.differsFrom(before, at), `as it was at ${at.x}, ${at.y}`);

    // The animal still follows a finger, and the house leads to the menu, whose tile opens the level again.
    await game.fingers.drag(1, kAlligator, {x: 300, y: 330}, {hold: false});
    await game.page.waitForTimeout(300);
    assert.ok(restored.differsFrom(await shot(game.page), {x: 300, y: 330}), "the alligator went with the finger");
    await game.fingers.tap(kHouse.x, kHouse.y);
    await game.page.waitForTimeout(6500);
    await game.fingers.tap(kTileA.x, kTileA.y);
    await waitForLine(game, /^analytics: LevelStart_Letter_1A$/, 10, 2);
    await game.page.waitForTimeout(3000);
    assert.ok((await shot(game.page)).colours > 1000, "the level shows its pictures");
    assert.deepEqual(errors(game), []);
    await game.context.close();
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
