// What the browser keeps: the sound that starts with the first tap, the player's preferences across a reload,
// and the whole game after one visit, so that it plays with the network cut.

import assert from "node:assert/strict";
import {after, before, test} from "node:test";

import {kFirstTile, launchBrowser, openGame, serveSite, startGame, tapTile, waitForChange, waitForFirstMenu,
        waitForLine, waitForPicture} from "./support.mjs";

let browser;
before(async () => (browser = await launchBrowser()));
after(async () => browser?.close());

const kMusicButton = {x: 263, y: 27};  // the second of the two on the bar by default, on a 384x512 view

// Listens to what the page sends its sound worklet, as the speakers would hear it.
function listenToSpeakers(context) {
    return context.addInitScript(() => {
        window.loudest = 0;
        const send = MessagePort.prototype.postMessage;
        MessagePort.prototype.postMessage = function (message, ...rest) {
            if (message instanceof Float32Array) {
                for (const sample of message) window.loudest = Math.max(window.loudest, Math.abs(sample));
            }
            return send.call(this, message, ...rest);
        };
    });
}

test("the first tap starts sound that is not silent", async () => {
    const site = await serveSite("en");
    const context = await browser.newContext({viewport: {width: 384, height: 512}, hasTouch: true, isMobile: true});
    await listenToSpeakers(context);
    const game = await openGame(browser, site.url, {context});
    await startGame(game);
    assert.equal(await game.page.evaluate(() => new AudioContext().state === undefined), false);
    // The loading scene, then the menu's tune and greeting.
    await game.page.waitForFunction(() => window.loudest > 0.02, null, {timeout: 30000}).catch(async () => {
        const loudest = await game.page.evaluate(() => window.loudest);
        assert.fail(`the loudest sample sent to the speakers in 30 s was ${loudest}`);
    });
    await context.close();
    site.close();
});

test("the music switch is kept across a reload", async () => {
    const site = await serveSite("en");
    const game = await openGame(browser, site.url, {width: 384, height: 512});
    await startGame(game);
    const on = await waitForFirstMenu(game);
    await game.fingers.tap(kMusicButton.x, kMusicButton.y);
    const off = await waitForChange(game, "the switch showing that the music is off", on, kMusicButton, 20);

    await game.page.reload();
    await startGame(game);
    const again = await waitForFirstMenu(game);
    assert.ok(!again.differsFrom(off, kMusicButton, 20), "after a reload the music is still off");
    const kept = await game.page.evaluate(() => localStorage.getItem("zimblora/preferences-en.json"));
    assert.equal(JSON.parse(kept).isPlayMusic, 0);
    await game.context.close();
    site.close();
});

for (const language of ["en", "ru"]) test(`${language}: after one visit the game plays with the network cut`, async () => {
    const site = await serveSite(language);
    const game = await openGame(browser, site.url, {width: 384, height: 512});
    // The start screen fetches the rest of the game in the background, the service worker keeps it, and the
    // ring around the button says when all of it is kept.
    await game.page.waitForSelector("#kept.full", {timeout: 180000});

    await game.context.setOffline(true);
    site.close();
    await game.page.reload();
    await startGame(game);
    await waitForFirstMenu(game);
    await tapTile(game, kFirstTile, "Letter_1A");
    await waitForLine(game, /^analytics: LevelStart_Letter_1A$/);
    await waitForPicture(game, "the level with its pictures", (level) => level.colours > 1000);
    await game.context.close();
});
