// What the browser tests share: the two sites served on this machine, Debian's chromium with a touch screen,
// and fingers that speak the browser's own touch protocol, several at once.

import {execFileSync} from "node:child_process";
import path from "node:path";
import {chromium} from "playwright-core";

import {plainNames, serve} from "../../tools/web/serve.mjs";
import {readPng} from "./png.mjs";

export const sites = path.resolve(import.meta.dirname, "../../build-web");

// The browser on PATH, or the one that CHROMIUM names; never one that a package downloads.
function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    return execFileSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).trim();
}

// `extra` switches go after the usual ones.
export async function launchBrowser(extra = []) {
    return chromium.launch({
        executablePath: findChromium(),
        // No calls home: this machine's network is closed, and a test must not depend on one.
        args: ["--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--no-first-run", "--disable-quic", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
               "--ignore-gpu-blocklist", ...extra],
    });
}

// `extras` map paths of the site to files, as the test pages beside it.
export async function serveSite(language, extras = {}) {
    const server = await serve(path.join(sites, language), 0, extras);
    return {url: `http://localhost:${server.address().port}/`, close: () => server.close()};
}

// The careful player's page beside a site, with the site's own scripts and its language's playtest module.
export function servePlaytest(language) {
    const here = import.meta.dirname;
    return serveSite(language, {
        ...plainNames(path.join(sites, language)),
        "/playtest.html": path.join(here, "playtest.html"),
        "/playtest.js": path.join(here, "playtest.js"),
        "/playtest.wasm": path.join(sites, "module", `playtest-${language}.wasm`),
    });
}

// A tablet in portrait, 768x1024 points at twice the pixels unless told otherwise.
export async function openGame(browser, url, {width = 768, height = 1024, scale = 2, context} = {}) {
    context ??= await browser.newContext({viewport: {width, height}, deviceScaleFactor: scale, hasTouch: true,
                                          isMobile: true, serviceWorkers: "allow"});
    const page = await context.newPage();
    const lines = [];
    page.on("console", (message) => lines.push(message.text()));
    page.on("pageerror", (error) => lines.push(`page error: ${error.message}`));
    await page.goto(url);
    return {context, page, lines, fingers: await Fingers.of(page)};
}

// Resolves once `count` console lines match, and fails after `seconds`.
export async function waitForLine(game, pattern, seconds = 30, count = 1) {
    for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
        const found = game.lines.filter((line) => pattern.test(line));
        if (found.length >= count) return found.at(-1);
        await game.page.waitForTimeout(50);
    }
    throw new Error(`no line like ${pattern} in ${seconds} s; the last ones:\n${game.lines.slice(-15).join("\n")}`);
}

// The start screen's round button, then the game's own canvas.
export async function startGame(game) {
    // The button is laid out while it is hidden, so being "visible" to Playwright is not enough.
    await game.page.waitForFunction(() => document.getElementById("play")?.hidden === false, null, {timeout: 30000})
        .catch((error) => { throw new Error(`${error.message}; the last lines:\n${game.lines.slice(-10).join("\n")}`); });
    const box = await game.page.locator("#play").boundingBox();
    await game.fingers.tap(box.x + box.width / 2, box.y + box.height / 2);
    await game.page.waitForFunction(() => !document.getElementById("start"), null, {timeout: 10000});
}

// Points on a 384x512 view, where the game fills the page (times `fingers.scale` on a larger one): the menu's
// first tile, and the house button of a level.
export const kFirstTile = {x: 100, y: 140};
export const kHouse = {x: 25, y: 25};

const scaled = (game, {x, y}) => ({x: x * game.fingers.scale, y: y * game.fingers.scale});

// Takes pictures until `shows(now, previous)` is true of the last two, and returns the last; fails after
// `seconds` saying that `what` did not show, and leaves the last picture in the build folder.
export async function waitForPicture(game, what, shows, seconds = 30) {
    let previous = await shot(game.page);
    for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
        await game.page.waitForTimeout(100);
        const now = await shot(game.page);
        if (shows(now, previous)) return now;
        previous = now;
    }
    await game.page.screenshot({path: path.join(sites, `${what.replace(/\W+/g, "-")}-not-shown.png`)});
    const last = game.lines.slice(-10).join("\n");
    throw new Error(`${what} did not show in ${Math.round(seconds)} s; the last lines:\n${last}`);
}

// Waits until the square of `radius` points about `at` has changed from `from` and holds still, and returns the
// picture.
export const waitForChange = (game, what, from, at, radius = 40, seconds = 30) => waitForPicture(
    game, what, (now, previous) => now.differsFrom(from, at, radius) && now.holdsStill(previous, at, radius), seconds);

// Waits until the game has shown the loading scene and then the menu, each past its fade from black, and returns
// the menu's picture.
export async function waitForFirstMenu(game, seconds = 60) {
    const at = scaled(game, kFirstTile);
    const end = Date.now() + seconds * 1000;
    const settled = (now, previous) => !now.isDark(at) && now.holdsStill(previous, at);
    const loading = await waitForPicture(game, "the loading scene", settled, seconds);
    const menu = (now, previous) => settled(now, previous) && now.differsFrom(loading, at, 40);
    return waitForPicture(game, "the menu", menu, (end - Date.now()) / 1000);
}

// Waits until the menu shows again, as it did in `menu`.
export const waitForMenu = (game, menu, seconds = 30) =>
    waitForPicture(game, "the menu", (now) => !now.differsFrom(menu, scaled(game, kFirstTile), 40), seconds);

// Taps the house button until the menu shows again, as it did in `menu`: a level takes it only once it has
// faded in.
export async function goHome(game, menu) {
    for (const end = Date.now() + 60000; Date.now() < end;) {
        await game.fingers.tap(kHouse.x, kHouse.y);
        if (await waitForMenu(game, menu, 8).then(() => true, () => false)) return;
    }
    throw new Error("the house button did not lead to the menu");
}

// Taps `tile` until the menu takes the tap, which it says by naming the level (`scene`, when given) once its
// fade is over. Returns when it took the tap, and the level it named.
export async function tapTile(game, tile, scene = null) {
    const named = (line) => (scene ? line === scene : /^Letter_\w+$/.test(line));
    for (const end = Date.now() + 60000; Date.now() < end;) {
        const tapped = Date.now();
        const before = game.lines.filter(named).length;
        await game.fingers.tap(tile.x, tile.y);
        for (const wait = Date.now() + 2000; Date.now() < wait;) {
            const names = game.lines.filter(named);
            if (names.length > before) return {tapped, scene: names.at(-1)};
            await game.page.waitForTimeout(50);
        }
    }
    throw new Error(`the menu did not take a tap at ${tile.x}, ${tile.y}`);
}

// A screenshot as pixels, to say what it shows.
export async function shot(page) {
    return new Shot(readPng(await page.screenshot()), page.viewportSize().width);
}

class Shot {
    constructor({width, height, data}, viewWidth) {
        Object.assign(this, {width, height, data, scale: width / viewWidth});
        const seen = new Set();
        for (let i = 0; i < data.length; i += 4 * 7) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
        this.colours = seen.size;
    }

    // Whether the square of `radius` points about `at` changed by more than a little: a quarter of its pixels by
    // more than `step`, summed over the channels.
    differsFrom(other, at, radius = 30, step = 60) {
        return this.share(at, radius, (i) => this.#change(other, i) > step) > 1 / 4;
    }

    // Whether the square is as in `other` but for a few pixels, as a picture that no fade or slide moves.
    holdsStill(other, at, radius = 5) {
        return this.share(at, radius, (i) => this.#change(other, i) > 24) <= 1 / 50;
    }

    // Whether the square is nearly black, as between two scenes.
    isDark(at, radius = 30) {
        return this.share(at, radius, (i) => this.data[i] + this.data[i + 1] + this.data[i + 2] > 90) < 1 / 10;
    }

    #change(other, i) {
        return Math.abs(this.data[i] - other.data[i]) + Math.abs(this.data[i + 1] - other.data[i + 1]) +
               Math.abs(this.data[i + 2] - other.data[i + 2]);
    }

    // The share of the square's pixels, every second one each way, that `is` picks by their index in `data`.
    share(at, radius, is) {
        let picked = 0;
        let all = 0;
        const s = this.scale;
        for (let y = Math.round((at.y - radius) * s); y < (at.y + radius) * s; y += 2) {
            for (let x = Math.round((at.x - radius) * s); x < (at.x + radius) * s; x += 2) {
                if (x < 0 || y < 0 || x >= this.width || y >= this.height) continue;
                picked += is(4 * (y * this.width + x));
                ++all;
            }
        }
        return picked / all;
    }
}

// Fingers on the page's viewport, in CSS pixels.
export class Fingers {
    static async of(page) {
        return new Fingers(page, await page.context().newCDPSession(page));
    }

    constructor(page, session) {
        this.page = page;
        this.session = session;
        this.down = new Map();  // id to {x, y}
        this.scale = 1;         // of the points that the caller gives
    }

    // A start or a move lists every finger that is down; an end lists those that it lifts.
    async #send(type, fingers = this.down) {
        const touchPoints = [...fingers].map(([id, {x, y}]) => ({id, x, y, radiusX: 8, radiusY: 8, force: 1}));
        await this.session.send("Input.dispatchTouchEvent", {type, touchPoints});
    }

    async press(id, x, y) {
        this.down.set(id, {x: x * this.scale, y: y * this.scale});
        await this.#send("touchStart");
    }

    async move(id, x, y) {
        this.down.set(id, {x: x * this.scale, y: y * this.scale});
        await this.#send("touchMove");
    }

    async lift(id) {
        const lifted = new Map([[id, this.down.get(id)]]);
        this.down.delete(id);
        await this.#send("touchEnd", lifted);
    }

    // Moves one finger in small steps, a frame apart.
    async drag(id, from, to, {steps = 20, hold = true} = {}) {
        await this.press(id, from.x, from.y);
        for (let i = 1; i <= steps; ++i) {
            await this.move(id, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
            await this.page.waitForTimeout(17);
        }
        if (!hold) await this.lift(id);
    }

    async tap(x, y) {
        await this.press(99, x, y);
        await this.page.waitForTimeout(60);
        await this.lift(99);
    }
}
