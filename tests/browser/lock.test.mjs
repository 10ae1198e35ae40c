// The menu's links open only behind the parental lock: a wrong sum opens nothing, the right one the link.

import assert from "node:assert/strict";
import {writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";

import {launchBrowser, openGame, serveSite, startGame, waitForChange, waitForFirstMenu, waitForLine,
        waitForPicture} from "./support.mjs";

// On a 384x512 view: the bar's VK button, second of five with every link set, and the lock's number pad from 1 to 10.
const kVk = {x: 120, y: 27};
const kPad = [[129, 289], [191, 289], [254, 289], [99, 350], [161, 350], [223, 350], [285, 350],
              [129, 412], [191, 412], [254, 412]].map(([x, y]) => ({x, y}));
const kSum = {left: 75, right: 232, top: 200, bottom: 250};  // "a+b=", left of the box for the answer
const kSumMiddle = {x: 153, y: 225};

let browser;
let site;
before(async () => {
    browser = await launchBrowser();
    const settings = path.join(tmpdir(), "zimblora-lock-settings.json");
    writeFileSync(settings, JSON.stringify({supportAddress: "help@zimblora.example",
                                            vkUrl: "https://vk.example/zimblora",
                                            facebookUrl: "https://facebook.example/zimblora"}));
    site = await serveSite("en", {"/game/settings.json": settings});
});
after(async () => {
    await browser?.close();
    site?.close();
});

// The ink of a glyph as a small grid of booleans, from the pixels that `isInk` picks within `box`.
function glyph(picture, box, isInk) {
    const s = picture.scale;
    const points = [];
    for (let y = Math.round(box.top * s); y < box.bottom * s; ++y) {
        for (let x = Math.round(box.left * s); x < box.right * s; ++x) {
            const i = 4 * (y * picture.width + x);
            if (isInk(picture.data[i], picture.data[i + 1], picture.data[i + 2])) points.push([x, y]);
        }
    }
    const xs = points.map(([x]) => x);
    const ys = points.map(([, y]) => y);
    const [left, top] = [Math.min(...xs), Math.min(...ys)];
    const [width, height] = [Math.max(...xs) - left + 1, Math.max(...ys) - top + 1];
    const grid = Array.from({length: 12}, () => new Array(8).fill(false));
    for (const [x, y] of points) grid[Math.floor((y - top) / height * 12)][Math.floor((x - left) / width * 8)] = true;
    return grid.flat();
}

const likeness = (a, b) => a.filter((cell, i) => cell === b[i]).length;
const isSumInk = (r, g, b) => b > 110 && r < 120 && g < 90;  // the sum's deep purple
const isLabel = (r, g, b) => r > 235 && g > 235 && b > 235;   // the pad's white digits

// The two addends, each matched against the pad's own digits.
function readSum(picture) {
    const columns = [];
    for (let x = kSum.left; x < kSum.right; x += 0.5) {
        let ink = false;
        for (let y = kSum.top; y < kSum.bottom && !ink; y += 0.5) {
            const i = 4 * (Math.round(y * picture.scale) * picture.width + Math.round(x * picture.scale));
            ink = isSumInk(picture.data[i], picture.data[i + 1], picture.data[i + 2]);
        }
        columns.push({x, ink});
    }
    const glyphs = [];
    for (const {x, ink} of columns) {
        if (ink && (!glyphs.length || glyphs.at(-1).closed)) glyphs.push({left: x, closed: false});
        if (!ink && glyphs.length && !glyphs.at(-1).closed) Object.assign(glyphs.at(-1), {right: x, closed: true});
    }
    const digits = kPad.slice(0, 8).map((at) =>
        glyph(picture, {left: at.x - 14, right: at.x + 14, top: at.y - 16, bottom: at.y + 18}, isLabel));
    const read = ({left, right}) => {
        const seen = glyph(picture, {left, right, top: kSum.top, bottom: kSum.bottom}, isSumInk);
        const scores = digits.map((digit) => likeness(digit, seen));
        return scores.indexOf(Math.max(...scores)) + 1;
    };
    return read(glyphs[0]) + read(glyphs[2]);
}

test("a link opens only after the right sum", async () => {
    const context = await browser.newContext({viewport: {width: 384, height: 512}, deviceScaleFactor: 2,
                                              hasTouch: true, isMobile: true});
    await context.addInitScript(() => {
        window.opened = [];
        window.open = (url) => (window.opened.push(url), null);
    });
    const game = await openGame(browser, site.url, {context});
    await startGame(game);
    const menu = await waitForFirstMenu(game);
    const opened = () => game.page.evaluate(() => window.opened);
    // The lock says when it opens, then slides in; once it has slid out again, an answer has done what it does.
    const lock = async (count) => {
        await game.fingers.tap(kVk.x, kVk.y);
        await waitForLine(game, /^analytics: PopUpShow_ParentLock$/, 10, count);
        return waitForChange(game, "the lock", menu, kSumMiddle);
    };
    const answer = async (digit) => {
        await game.fingers.tap(kPad[digit - 1].x, kPad[digit - 1].y);
        await waitForPicture(game, "the menu without the lock", (now, previous) =>
            !now.differsFrom(menu, kSumMiddle, 40) && now.holdsStill(previous, kSumMiddle, 40));
    };

    await answer(readSum(await lock(1)) % 10 + 1);
    assert.deepEqual(await opened(), [], "a wrong sum opened a link");

    await answer(readSum(await lock(2)));
    assert.deepEqual(await opened(), ["https://vk.example/zimblora"]);
    await context.close();
});
