// A frame that would show what the canvas shows already is neither cleared nor drawn: the still menu draws
// nothing and keeps its picture, while a dragged list draws every frame, and so again after a resize.

import assert from "node:assert/strict";
import {after, before, test} from "node:test";

import {launchBrowser, openGame, serveSite, shot, startGame} from "./support.mjs";

let browser;
before(async () => (browser = await launchBrowser()));
after(async () => browser?.close());

// Counts the page's clears and draw calls, the animation frames that the browser gave it, and those of them
// that came after a finger moved.
function countDrawing() {
    const counts = (window.drawing = {clears: 0, draws: 0, frames: 0, moved: 0});
    let hasMoved = false;
    addEventListener("touchmove", () => (hasMoved = true), {capture: true, passive: true});
    const gl = WebGL2RenderingContext.prototype;
    for (const [name, count] of [["clear", "clears"], ["drawElements", "draws"]]) {
        const call = gl[name];
        gl[name] = function (...args) {
            ++counts[count];
            return call.apply(this, args);
        };
    }
    const requestFrame = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => requestFrame((now) => {
        ++counts.frames;
        if (hasMoved) ++counts.moved;
        hasMoved = false;
        callback(now);
    });
}

const counts = (game) => game.page.evaluate(() => ({...window.drawing}));
const minus = (later, earlier) => Object.fromEntries(Object.keys(later).map((key) => [key, later[key] - earlier[key]]));

// Resolves once a whole second has passed with no clear, once the menu has settled.
async function waitForStill(game, seconds = 40) {
    for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
        const before = await counts(game);
        await game.page.waitForTimeout(1000);
        const during = minus(await counts(game), before);
        if (during.clears === 0 && during.draws === 0 && during.frames > 30) return;
    }
    throw new Error(`the page drew something in every second of ${seconds}`);
}

// The counts while a finger drags the menu's list up for a second and then down, moving as often as it can.
async function drag(game, x) {
    const before = await counts(game);
    const fingers = game.fingers;
    await fingers.press(1, x, 400);
    for (const [from, to] of [[400, 150], [150, 400]]) {
        for (const start = Date.now(), end = start + 1000; Date.now() < end;) {
            await fingers.move(1, x, from + (to - from) * (Date.now() - start) / 1000);
        }
    }
    const during = minus(await counts(game), before);
    await fingers.lift(1);
    return during;
}

test("the still menu draws nothing and keeps its picture; a drag draws every frame, after a resize too", async () => {
    const site = await serveSite("en");
    const context = await browser.newContext({viewport: {width: 384, height: 512}, deviceScaleFactor: 1,
                                              hasTouch: true, isMobile: true});
    await context.addInitScript(countDrawing);
    const game = await openGame(browser, site.url, {context});
    await startGame(game);

    for (const [when, width] of [["at first", 384], ["after a resize", 420]]) {
        if (width !== 384) await game.page.setViewportSize({width, height: 512});
        await waitForStill(game);
        const still = await shot(game.page);
        assert.ok(still.colours > 1000, `the menu stays on the canvas ${when}`);

        const dragged = await drag(game, width / 2);
        assert.ok(dragged.moved > 30, `${when}: the finger moved in ${dragged.moved} frames`);
        assert.ok(dragged.clears >= 0.9 * dragged.moved,
                  `${when}: ${dragged.clears} frames drawn of ${dragged.moved} after a move`);
        assert.ok(dragged.draws >= dragged.clears, `${when}: every drawn frame draws`);
    }
    assert.deepEqual(game.lines.filter((line) => /page error|error:/.test(line)), []);
    await context.close();
    site.close();
});
