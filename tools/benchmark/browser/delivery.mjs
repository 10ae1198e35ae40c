// What a family's first visit and updates cost, in headless chromium through the tests' shaped line, and prints
// tables for the README: the bytes of a first visit with and without the compressed copies, the time to the
// start button at 20, 5 and 1.5 Mbit/s, the bytes that an update fetches when one text changes, and the cores of
// the start screen beside a WebGL page that clears its canvas in every frame and one that clears it once.
//
//   node tools/benchmark/browser/delivery.mjs [CHECKOUT]
//
// CHECKOUT is where build/ and build-web/ are, as ./check leaves them: this one unless told. The English site,
// on a phone of 768x1024 pixels. It takes about ten minutes.

import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {setTimeout as sleep} from "node:timers/promises";

import {cores} from "./cores.mjs";
import {openLine} from "../../../tests/browser/line.mjs";
import {launchBrowser, openGame} from "../../../tests/browser/support.mjs";

const here = import.meta.dirname;
const checkout = path.resolve(process.argv[2] ?? path.join(here, "../../.."));
const site = path.join(checkout, "build-web", "en");
const kPhone = {width: 384, height: 512, scale: 2};
const kLatencyMs = 40;
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const note = (what) => process.stderr.write(`${what}...\n`);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "zimblora-delivery-"));

// The site again with hard links, less its compressed copies, or with one change made to its resources.
function rawSite() {
    const raw = path.join(work, "raw");
    execFileSync("cp", ["-al", site, raw]);
    execFileSync("find", [raw, "(", "-name", "*.br", "-o", "-name", "*.gz", ")", "-delete"]);
    return raw;
}

function siteWithOneText() {
    const resources = path.join(work, "resources");
    execFileSync("cp", ["-al", path.join(checkout, "build/resources"), resources]);
    const text = path.join(resources, "Localization/en/popupsLocalizable-en.txt");
    const lines = fs.readFileSync(text, "utf8");
    fs.rmSync(text);  // a link to the build's
    fs.writeFileSync(text, lines.replace(/\n$/, " \n"));
    const changed = path.join(work, "changed");
    const module = path.join(site, JSON.parse(fs.readFileSync(path.join(site, "files.json"))).module.address);
    execFileSync("node", [path.join(checkout, "tools/web/site.mjs"), "en", resources,
                          path.join(checkout, "build/scene-files-en.json"), module,
                          path.join(checkout, "src/platform/web/page"), path.join(checkout, "build/web-icons"),
                          changed]);
    return changed;
}

const buttonShows = (game, seconds = 120) =>
    game.page.waitForFunction(() => !document.getElementById("play").hidden, null, {timeout: seconds * 1000});
const bytesOf = (sent) => sent.reduce((sum, reply) => sum + reply.bytes, 0);

// A first visit in a browser of its own: the time to the start button and the bytes until then, and, with
// `whole`, the time and the bytes until the ring is full.
async function firstVisit(folder, bitsPerSecond, whole) {
    const line = await openLine(folder, {bitsPerSecond, latencyMs: kLatencyMs});
    const browser = await launchBrowser();
    const start = Date.now();
    const game = await openGame(browser, line.url, kPhone);
    await buttonShows(game);
    const figures = {seconds: (Date.now() - start) / 1000, button: bytesOf(line.sent)};
    if (whole) {
        await game.page.waitForSelector("#kept.full", {timeout: 600000});
        figures.full = (Date.now() - start) / 1000;
        await sleep(1000);
        figures.whole = bytesOf(line.sent);
    }
    await browser.close();
    await line.close();
    return figures;
}

async function main() {
    const raw = rawSite();
    note("first visits");
    const visits = {};
    for (const [name, folder] of [["compressed", site], ["raw", raw]]) {
        visits[name] = {whole: await firstVisit(folder, Infinity, true)};
        for (const mbits of [20, 5, 1.5]) visits[name][mbits] = await firstVisit(folder, mbits * 1e6, mbits > 2);
    }
    const row = (name, figure) => console.log(`| ${name} | ${figure(visits.compressed)} | ${figure(visits.raw)} |`);
    console.log("| a first visit | compressed | raw |\n|---|---|---|");
    row("bytes to the start button", (visit) => megabytes(visit.whole.button));
    row("bytes of the whole game, plain pictures", (visit) => megabytes(visit.whole.whole));
    for (const mbits of [20, 5, 1.5]) {
        row(`start button at ${mbits} Mbit/s, ${kLatencyMs} ms`, (visit) => `${visit[mbits].seconds.toFixed(1)} s`);
    }
    for (const mbits of [20, 5]) row(`the ring full at ${mbits} Mbit/s`, (visit) => `${visit[mbits].full.toFixed(0)} s`);

    note("an update of one text");
    const changed = siteWithOneText();
    const line = await openLine(site, {latencyMs: kLatencyMs});
    let browser = await launchBrowser();
    const game = await openGame(browser, line.url, kPhone);
    await game.page.waitForSelector("#kept.full", {timeout: 600000});
    const before = line.sent.length;
    await line.swap(changed);
    await game.page.reload();
    await game.page.waitForSelector("#kept.full", {timeout: 600000});
    await sleep(1000);
    const update = line.sent.slice(before).filter((reply) => reply.status === 200);
    console.log(`\n| an update of one text | bytes | files |\n|---|---|---|`);
    const paths = update.map((reply) => reply.path).join(", ");
    console.log(`| fetched | ${(bytesOf(update) / 1e3).toFixed(1)} kB | ${paths} |`);

    note("the start screen at rest");
    await sleep(6000);  // its beats
    const figures = [];
    figures.push(["the start screen, its three beats over and the game kept", await cores(10)]);
    await game.page.addStyleTag({content: "#play::after { animation: pulse 1.6s ease-out infinite !important; }"});
    await sleep(2000);
    figures.push(["the same with the pulse that never stops", await cores(10)]);
    await browser.close();
    await line.close();
    for (const [name, query] of [["a WebGL page that clears its canvas in every frame", "?every-frame"],
                                 ["a WebGL page that clears it once", ""]]) {
        const server = await openLine(site, {extras: {"/empty.html": path.join(here, "empty.html")}});
        browser = await launchBrowser();
        const page = await browser.newPage({viewport: {width: 384, height: 512}, deviceScaleFactor: 2});
        await page.goto(`${server.url}empty.html${query}`);
        await sleep(3000);
        figures.push([name, await cores(10)]);
        await browser.close();
        await server.close();
    }
    console.log("\n| over 10 s, 768x1024 pixels | cores |\n|---|---|");
    for (const [name, figure] of figures) console.log(`| ${name} | ${figure.toFixed(2)} |`);
    fs.rmSync(work, {recursive: true, force: true});
}

await main();
