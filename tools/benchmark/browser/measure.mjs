// Measures the browser build in headless chromium on this machine, and prints each figure beside its limit as
// a table for the README: the first picture beside an empty WebGL page's, the way to the menu beside the desktop
// game's, the bytes of the levels, the frames and the drawing of every level, and the module's memory.
//
//   node tools/benchmark/browser/measure.mjs [CHECKOUT]
//
// CHECKOUT is where build/ and build-web/ are, as ./check leaves them: this one unless told. The desktop game
// runs under xvfb-run and strace. It takes about five minutes, with one browser at a time.

import {spawn} from "node:child_process";
import {once} from "node:events";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {setTimeout as sleep} from "node:timers/promises";
import {pathToFileURL} from "node:url";

import {launchBrowser, openGame, startGame} from "../../../tests/browser/support.mjs";
import {serve} from "../../web/serve.mjs";

const here = import.meta.dirname;
const checkout = path.resolve(process.argv[2] ?? path.join(here, "../../.."));
const sites = path.join(checkout, "build-web");
const languages = ["en", "ru"];
const kLoads = 5;   // of each page, for its first picture
const kStarts = 3;  // of each game, for the way to its menu
const kLine = {latency: 20, bytesPerSecond: 20e6 / 8};  // the line that no scene may wait on
const kTablet = {viewport: {width: 768, height: 1024}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const kPhone = {...kTablet, viewport: {width: 384, height: 512}};  // 768x1024 pixels, as the desktop's window

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return (sorted[Math.floor((sorted.length - 1) / 2)] + sorted[Math.ceil((sorted.length - 1) / 2)]) / 2;
}

const megabytes = (bytes) => `${(bytes / 1e6).toFixed(bytes < 1e7 ? 2 : 1)} MB`;
const milliseconds = (ms) => `${ms.toFixed(Math.abs(ms) < 10 ? 1 : 0)} ms`;
const note = (what) => process.stderr.write(`${what}...\n`);

async function serveSite(language) {
    const server = await serve(path.join(sites, language), 0, {
        "/empty.html": path.join(here, "empty.html"),
        "/harness.html": path.join(here, "harness.html"),
        "/harness.js": path.join(here, "harness.js"),
        "/playtest.wasm": path.join(sites, "module", `playtest-${language}.wasm`),
    });
    return {url: `http://localhost:${server.address().port}/`, close: () => server.close()};
}

// In the page, before its own scripts: the first animation frame that shows all its pictures, or its cleared
// canvas, and the bytes of the responses that had arrived by then.
function watchFirstPicture() {
    const isShowing = () => window.isCleared ||
        (document.images.length > 0 && [...document.images].every((image) => image.complete && image.naturalWidth));
    const look = () => {
        if (!isShowing()) return requestAnimationFrame(look);
        const now = performance.now();  // the frame's own time may be before the pictures arrived
        const arrived = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
            .filter((entry) => entry.responseEnd > 0 && entry.responseEnd <= now);
        const bytes = arrived.reduce((sum, entry) => sum + entry.transferSize, 0);
        window.firstPicture = {ms: now, bytes, responses: arrived.length};
    };
    requestAnimationFrame(look);
}

// Medians of several loads of the site's page and of the empty one, in turns, each in a new profile; on `line`,
// if given, rather than straight from this machine.
async function firstPictures(browser, site, line) {
    const load = async (page) => {
        const context = await browser.newContext(kTablet);
        await context.addInitScript(watchFirstPicture);
        const tab = await context.newPage();
        if (line) {
            const session = await context.newCDPSession(tab);
            await session.send("Network.enable");
            await session.send("Network.emulateNetworkConditions", {
                offline: false, latency: line.latency, downloadThroughput: line.bytesPerSecond,
                uploadThroughput: line.bytesPerSecond});
        }
        await tab.goto(site.url + page, {waitUntil: "commit"});
        await tab.waitForFunction(() => window.firstPicture, null, {timeout: 60000});
        const shown = await tab.evaluate(() => window.firstPicture);
        await context.close();
        return shown;
    };
    const loads = {game: [], empty: []};
    for (let i = 0; i < kLoads; i++) {
        loads.empty.push(await load("empty.html"));
        loads.game.push(await load(""));
    }
    const summary = (shown) => Object.fromEntries(["ms", "bytes", "responses"].map((key) =>
        [key, median(shown.map((one) => one[key]))]));
    return {game: summary(loads.game), empty: summary(loads.empty)};
}

// In the page, before its own scripts: the first tap, and the end of the frame in which the game opens the
// menu's atlases to build it, which then draws the menu's first frame.
function watchMenu() {
    document.addEventListener("click", () => (window.tapped ??= performance.now()), true);
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = async (module, imports) => {
        let instance;
        const wasi = imports.wasi_snapshot_preview1;
        const open = wasi.path_open;
        wasi.path_open = (...call) => {
            const [, , pointer, length] = call;
            const name = new TextDecoder().decode(new Uint8Array(instance.exports.memory.buffer, pointer, length));
            if (/MainMenu_[^/]*\.json$/.test(name) && !window.isMenuBuilt) {
                window.isMenuBuilt = true;
                queueMicrotask(() => (window.menuShown = performance.now()));  // once the frame has run
            }
            return open(...call);
        };
        instance = await instantiate(module, imports);
        return instance;
    };
}

// Seconds from the tap on the start button to the menu's first frame, at 768x1024 pixels; the median of a few.
async function menuInBrowser(browser, site) {
    const seconds = [];
    for (let i = 0; i < kStarts; i++) {
        const context = await browser.newContext(kPhone);
        await context.addInitScript(watchMenu);
        const game = await openGame(browser, site.url, {context});
        await startGame(game);
        await game.page.waitForFunction(() => window.menuShown, null, {timeout: 30000});
        seconds.push(await game.page.evaluate(() => (window.menuShown - window.tapped) / 1000));
        await context.close();
    }
    return median(seconds);
}

// Seconds from the time strace starts the program to its opening the menu's atlases.
function menuOpened(trace) {
    const lines = trace.split("\n");
    const menu = lines.find((line) => /openat\(.*\/Images\/Atlas\/MainMenu_[^/"]*\.json"/.test(line));
    const time = (line) => Number(line.split(/\s+/)[1]);  // each line: pid, seconds, call
    return menu && time(menu) - time(lines[0]);
}

// The desktop game in a real 768x1024 window under Xvfb, each time with no preferences yet, from its start to
// its building the menu; the median of a few.
async function menuOnDesktop(language) {
    const seconds = [];
    for (let i = 0; i < kStarts; i++) {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), "zimblora-"));
        const trace = path.join(folder, "trace");
        const game = spawn("xvfb-run", ["-a", "-s", "-screen 0 768x1024x24", "strace", "-f", "--seccomp-bpf", "-ttt",
                                        "-e", "trace=execve,openat", "-o", trace,
                                        path.join(checkout, "build", `zimblora-${language}`), "--window", "768x1024"],
                           {env: {...process.env, XDG_DATA_HOME: folder}, detached: true, stdio: "ignore"});
        const exited = once(game, "exit");
        let opened;
        for (const end = Date.now() + 30000; !opened && Date.now() < end; await sleep(200)) {
            opened = fs.existsSync(trace) && menuOpened(fs.readFileSync(trace, "utf8"));
        }
        process.kill(-game.pid);  // its own process group: xvfb-run, Xvfb, strace and the game
        await exited;
        fs.rmSync(folder, {recursive: true, force: true});
        if (!opened) throw new Error("the desktop game did not reach its menu in 30 s");
        seconds.push(opened);
    }
    return median(seconds);
}

// Bytes of each level's files at each density, and of the whole site at each: its game files, page and module.
async function siteBytes(language) {
    const site = path.join(sites, language);
    const list = JSON.parse(fs.readFileSync(path.join(site, "files.json"), "utf8"));
    const files = list.shell.find((file) => file.path === "files.js");
    const {FileStore} = await import(pathToFileURL(path.join(site, files.address)));
    const sizes = new Map(list.all.map((entry) => [entry.path, entry.bytes]));
    const pick = (density, entries) => FileStore.prototype.pick.call({density, sizes}, entries);
    const sum = (paths) => [...new Set(paths)].reduce((total, file) => total + sizes.get(file), 0);
    // A scene's list names the plain pictures, which the game reads at 768x1024; at @2x it reads their twins.
    const twin = (file) => file.replace(/(\.[a-z]+)$/i, "@2x$1");
    const twins = (entries) => entries.map(({path: file}) => ({path: sizes.has(twin(file)) ? twin(file) : file}));
    const levels = Object.entries(list.scenes).filter(([scene]) => scene !== "MainMenu").map(([scene, entries]) =>
        ({scene, language, plain: sum(pick("", entries)), "@2x": sum(pick("@2x", twins(entries)))}));
    const page = [...list.shell, list.module].reduce((total, file) => total + file.bytes, 0) +
        fs.statSync(path.join(site, "files.json")).size;
    return {levels, language, plain: page + sum(pick("", list.all)), "@2x": page + sum(pick("@2x", list.all))};
}

// The harness page beside the site at `pixels` (width, height, scale), until it leaves its outcome.
async function runHarness(browser, site, job, [width, height, scale]) {
    const context = await browser.newContext({viewport: {width, height}, deviceScaleFactor: scale});
    const page = await context.newPage();
    const lines = [];
    page.on("console", (message) => lines.push(message.text()));
    page.on("pageerror", (error) => lines.push(`page error: ${error.message}`));
    await page.goto(`${site.url}harness.html?job=${job}`);
    await page.waitForFunction(() => window.outcome, null, {timeout: 600000, polling: 1000});
    const outcome = await page.evaluate(() => window.outcome);
    await context.close();
    if (outcome.error) throw new Error(`${job}: ${outcome.error}\n${lines.slice(-10).join("\n")}`);
    return {...outcome, lateFiles: lines.filter((line) => line.startsWith("missing file")).length};
}

// Every level of the language once, from its menu tile, timed after its fade-in.
async function visitLevels(browser, site, language) {
    const outcome = await runHarness(browser, site, "visit", [768, 1024, 1]);
    const visited = new Set(outcome.levels.map((level) => level.scene)).size;
    const all = Object.keys(JSON.parse(fs.readFileSync(path.join(sites, language, "files.json"))).scenes).length - 1;
    if (visited !== all) throw new Error(`the ${language} menu's tiles led to ${visited} of ${all} levels`);
    for (const level of outcome.levels) {
        level.whole = median(level.drawings.map((drawing) => drawing.whole));
        level.background = median(level.drawings.map((drawing) => drawing.background));
        level.language = language;
    }
    return outcome;
}

const worst = (items, figure) => items.reduce((most, item) => (figure(item) > figure(most) ? item : most));

// Each figure is a row: what, its value, its limit, and where it was worst or how it was taken.

async function bytesRows() {
    const languageSites = await Promise.all(languages.map(siteBytes));
    const levels = languageSites.flatMap((site) => site.levels);
    const rows = ["plain", "@2x"].map((density) => {
        const most = worst(levels, (level) => level[density]);
        const least = worst(levels, (level) => -level[density]);
        return [`a level's files, ${density}`, megabytes(most[density]), "",
                `\`${most.scene}\` ${most.language}; the least ${megabytes(least[density])}, \`${least.scene}\``];
    });
    const whole = languageSites.map((site) =>
        `${megabytes(site.plain)} and ${megabytes(site["@2x"])} ${site.language}`);
    rows.push(["a whole language, plain and @2x", whole.join(", "), "", "its game files, the page and the module"]);
    return rows;
}

async function firstPictureRows(browser, site) {
    const rows = [];
    for (const line of [null, kLine]) {
        const {game, empty} = await firstPictures(browser, site, line);
        if (!line) {
            rows.push(["bytes before the first picture", megabytes(game.bytes), "1.5 MB",
                       `${game.responses} responses, on a 768x1024 tablet at 2x; the empty page's ` +
                       `${(empty.bytes / 1e3).toFixed(1)} KB`]);
        }
        rows.push(["time to the first picture, over the empty page's", milliseconds(game.ms - empty.ms), "0.5 s",
                   `${milliseconds(game.ms)} against ${milliseconds(empty.ms)}, ` +
                   (line ? "on 20 Mbit/s with 20 ms latency" : "straight from this machine")]);
    }
    return rows;
}

async function menuRows(browser, site) {
    const inBrowser = await menuInBrowser(browser, site);
    const onDesktop = await menuOnDesktop("en");
    return [["time to the menu, over the desktop's", `${((inBrowser - onDesktop) * 1000).toFixed(0)} ms`, "0.3 s",
             `${inBrowser.toFixed(2)} s from the first tap, against ${onDesktop.toFixed(2)} s from the desktop ` +
             `game's start; at 768x1024`]];
}

async function levelRows(browser) {
    const visits = [];
    const tours = [];
    for (const language of languages) {
        const site = await serveSite(language);
        try {
            note(`every ${language} level`);
            visits.push(await visitLevels(browser, site, language));
            note(`the careful player's tours of ${language}`);
            for (const pixels of [[768, 1024, 1], [768, 1024, 2]]) {
                const tour = await runHarness(browser, site, "tour", pixels);
                if (!tour.isPassed) throw new Error(`the ${language} tour at scale ${pixels[2]} failed`);
                tours.push({language, scale: pixels[2], bytes: tour.memory});
            }
        } finally {
            site.close();
        }
    }

    const levels = visits.flatMap((visit) => visit.levels);
    const longest = worst(levels, (level) => level.longest);
    const late = visits.reduce((sum, visit) => sum + visit.lateFiles, 0);
    const typical = median(levels.map((level) => level.longest));
    const busiest = worst(levels, (level) => level.whole / level.background);
    const rows = [
        ["longest frame of game work after a fade-in", milliseconds(longest.longest), "8 ms",
         `\`${longest.scene}\` ${longest.language}, and ${milliseconds(typical)} in the median level; ` +
         `\`zimblora_frame\` and \`zimblora_mix\` without the page's drawing, ` +
         `${levels.length} levels idle for 2 s each at 768x1024${late ? `; ${late} files read late` : ""}`],
        ["drawing, times the background alone", (busiest.whole / busiest.background).toFixed(2), "",
         `\`${busiest.scene}\` ${busiest.language}: ${milliseconds(busiest.whole)} against ` +
         `${milliseconds(busiest.background)}, medians of every tenth frame`],
    ];
    for (const [scale, size] of [[1, "768x1024"], [2, "1536x2048"]]) {
        const most = worst(tours.filter((tour) => tour.scale === scale), (tour) => tour.bytes);
        const own = visits.map((visit) => `${megabytes(visit.memory)} ${visit.levels[0].language}`).join(", ");
        rows.push([`the module's memory at ${size}`, megabytes(most.bytes), "128 MB",
                   `the careful player's tour, ${most.language}` +
                   (scale === 1 ? `; the game's own module after the visits, ${own}` : "")]);
    }
    return rows;
}

note("bytes of the levels");
const rows = await bytesRows();
const browser = await launchBrowser();
const site = await serveSite("en");
try {
    note("the first picture");
    rows.push(...await firstPictureRows(browser, site));
    note("the way to the menu");
    rows.push(...await menuRows(browser, site));
} finally {
    site.close();
}
rows.push(...await levelRows(browser));
await browser.close();

console.log("| figure | value | limit | where |\n|---|---|---|---|");
for (const cells of rows) console.log(`| ${cells.join(" | ")} |`);
// Times are wall time on the page's own clock, so other work on the machine sways them.
const load = os.loadavg()[1].toFixed(1);
console.log(`\nThe machine's load over the last 5 minutes: ${load}, on ${os.cpus().length} processors.`);
