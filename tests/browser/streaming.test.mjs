// The files over a line of the tests' own: a first visit at three speeds, where the game never reads a file
// that has not come and no task holds the page up, and a line that hangs in the middle of one, where no tile
// leads to a dead end, the way back to the menu takes seconds, the kept tiles still play and the page does not
// keep asking the network.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, test} from "node:test";

import {openLine} from "./line.mjs";
import {goHome, kFirstTile, launchBrowser, openGame, sites, startGame, tapTile, waitForFirstMenu,
        waitForLine, waitForMenu} from "./support.mjs";

let browser;
before(async () => (browser = await launchBrowser()));
after(async () => browser?.close());

// Points on a 384x512 view: the six tiles of the menu's first three rows.
const kTiles = [kFirstTile, {x: 284, y: 140}, {x: 100, y: 295}, {x: 284, y: 295}, {x: 100, y: 450},
                {x: 284, y: 450}];
// The longest task allowed after the first tap: 200 ms, more when the machine is busy with other work
// (LONGEST_TASK_MS).
const kLongestTaskMs = Number(process.env.LONGEST_TASK_MS ?? 200);
const kLevelStart = /^analytics: LevelStart_(\w+)$/;
const listing = JSON.parse(fs.readFileSync(path.join(sites, "en", "files.json"), "utf8"));
const kBackToMenu = /cannot have all its files, so the game goes back to the menu/;

// The longest task on the page's main thread since its first touch.
const watchLongTasks = (context) => context.addInitScript(() => {
    window.longestTask = 0;
    addEventListener("pointerdown", () => (window.touched = true), {capture: true, once: true});
    new PerformanceObserver((list) => {
        for (const task of list.getEntries()) {
            if (window.touched) window.longestTask = Math.max(window.longestTask, task.duration);
        }
    }).observe({type: "longtask"});
});

// Waits until the service worker has kept every file that `scene` reads on a plain-picture screen.
async function waitForKept(page, scene) {
    const addresses = [...listing.scenes[scene], ...listing.levels].filter((file) => !file.path.includes("@2x."))
                          .map((file) => file.address);
    const kept = () => page.evaluate(async (wanted) => {
        const cache = await caches.open(`zimblora ${(await navigator.serviceWorker.ready).scope}`);
        return (await Promise.all(wanted.map((address) => cache.match(address)))).every(Boolean);
    }, addresses);
    for (const end = Date.now() + 30000; !(await kept());) {
        assert.ok(Date.now() < end, `the service worker did not keep the files of ${scene}`);
        await page.waitForTimeout(100);
    }
}

const count = (game, pattern) => game.lines.filter((line) => pattern.test(line)).length;

for (const megabits of [20, 5, 1.5]) test(`at ${megabits} Mbit/s a first visit reaches its level without a late \
file or a long task`, async () => {
    const line = await openLine(path.join(sites, "en"), {bitsPerSecond: megabits * 1e6, latencyMs: 40});
    const context = await browser.newContext({viewport: {width: 768, height: 1024}, deviceScaleFactor: 2,
                                              hasTouch: true, isMobile: true, serviceWorkers: "allow"});
    await watchLongTasks(context);
    const game = await openGame(browser, line.url, {context});
    const opened = Date.now();
    // On a slow line the page and the menu's files take longer than startGame waits for the button.
    await game.page.waitForFunction(() => document.getElementById("play")?.hidden === false, null,
                                    {timeout: 180000});
    await startGame(game);
    const started = Date.now();
    game.fingers.scale = 2;
    const {tapped} = await tapTile(game, kTiles[0], "Letter_1A");  // no picture is taken: it would cost tasks
    await waitForLine(game, /^analytics: LevelStart_Letter_1A$/, 120);
    const level = Date.now();
    await game.page.waitForTimeout(3000);  // the level's first seconds count too
    const longest = await game.page.evaluate(() => window.longestTask);
    console.log(`${megabits} Mbit/s: the start button after ${(started - opened) / 1000} s, from a tile to ` +
                `its level ${(level - tapped) / 1000} s, the longest task after the first tap ${longest} ms`);
    assert.deepEqual(game.lines.filter((text) => /missing file|page error/.test(text)), []);
    // 120 to 160 ms on a quiet machine; a synchronous read of a late file held it up for seconds.
    assert.ok(longest <= kLongestTaskMs, `a task of ${longest} ms held the page up`);
    await context.close();
    await line.close();
});

// A line that is cut says so at once; one that hangs, as a weak signal does, says nothing.
for (const loss of ["cut", "hang"]) test(`a line that is ${loss === "cut" ? "cut" : "left hanging"} in a first \
visit leaves no tile that leads nowhere, and offline the page rests`, async () => {
    const line = await openLine(path.join(sites, "en"), {bitsPerSecond: 5e6, latencyMs: 20});
    const context = await browser.newContext({viewport: {width: 384, height: 512}, deviceScaleFactor: 2,
                                              hasTouch: true, isMobile: true, serviceWorkers: "allow"});
    // A parent has once said no to the rate prompt, which would otherwise cover the menu on a third visit.
    await context.addInitScript(() => localStorage.setItem("zimblora/preferences-en.json", '{"RateNotShow": 1}'));
    const game = await openGame(browser, line.url, {context});
    const {page} = game;
    await startGame(game);
    const menu = await waitForFirstMenu(game);
    await tapTile(game, kTiles[0], "Letter_1A");
    await waitForLine(game, /^analytics: LevelStart_Letter_1A$/);
    await waitForKept(page, "Letter_1A");
    await goHome(game, menu);

    // The line goes: a tile whose files cannot come leads back to the menu.
    line[loss]();
    const lost = Date.now();
    const {tapped} = await tapTile(game, kTiles[5]);
    await waitForLine(game, kBackToMenu, 20);
    await waitForMenu(game, menu);
    const [sinceLoss, sinceTap] = [lost, tapped].map((from) => (Date.now() - from) / 1000);
    console.log(`from a line ${loss === "cut" ? "cut" : "hanging"} to the menu again: ${sinceLoss} s, from the ` +
                `tap that the menu took ${sinceTap} s`);

    // Offline, from the service worker's copy: each tile opens a whole scene or leads back to the menu.
    await game.context.setOffline(true);
    await page.reload();
    game.lines.length = 0;
    let failed = 0;
    page.on("requestfailed", () => ++failed);
    await startGame(game);
    await waitForFirstMenu(game);
    const outcomes = [];
    for (const tile of [...kTiles.slice(1), kTiles[0]]) {
        const [levels, backs] = [count(game, kLevelStart), count(game, kBackToMenu)];
        await tapTile(game, tile);
        for (const end = Date.now() + 60000; count(game, kLevelStart) === levels && count(game, kBackToMenu) === backs;) {
            assert.ok(Date.now() < end, "a tile led to a loading screen that never ends");
            await page.waitForTimeout(100);
        }
        const opened = count(game, kLevelStart) > levels;
        outcomes.push(opened ? game.lines.findLast((text) => kLevelStart.test(text)).match(kLevelStart)[1] : "menu");
        await (opened ? goHome(game, menu) : waitForMenu(game, menu));
    }
    console.log(`offline, the tiles led to: ${outcomes.join(", ")}; ${failed} fetches failed`);
    assert.equal(outcomes.at(-1), "Letter_1A", "the kept tile plays");
    assert.ok(outcomes.includes("menu"), "some tile had not been kept, and led back to the menu");
    assert.deepEqual(game.lines.filter((text) => /missing file|page error/.test(text)), []);
    // A tile tries its scene's files once each; the background, resting, tries none of the hundreds left.
    assert.ok(failed <= 40 * outcomes.length, `${failed} fetches failed while offline`);
    await game.context.close();
    await line.close();
});
