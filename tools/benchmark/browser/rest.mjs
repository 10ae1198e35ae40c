// What the browser build takes of the processors at rest, in headless chromium: the still menu beside a WebGL
// page that clears its canvas in every frame and one that clears it once, in turns, each in a browser of its own,
// and prints a table for the README.
//
//   node tools/benchmark/browser/rest.mjs [CHECKOUT] [ROUNDS]
//
// CHECKOUT is where build-web/ is, as ./check leaves it: this one unless told. Each figure is the median of
// ROUNDS (3) measures of 20 s.

import path from "node:path";
import {setTimeout as sleep} from "node:timers/promises";
import {pathToFileURL} from "node:url";

import {cores} from "./cores.mjs";
import {launchBrowser, openGame, startGame} from "../../../tests/browser/support.mjs";
import {serve} from "../../web/serve.mjs";

const here = import.meta.dirname;
const kPhone = {viewport: {width: 384, height: 512}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return (sorted[Math.floor((sorted.length - 1) / 2)] + sorted[Math.ceil((sorted.length - 1) / 2)]) / 2;
}

// Each in a browser of its own, opened and settled: then its cores over `seconds`.
const kPages = [
    ["the game's menu, still", async (browser, url) => {
        const game = await openGame(browser, url, kPhone);
        await startGame(game);
        await sleep(15000);  // the loading scene, the menu's fade-in and the list settling
    }],
    ["a WebGL page that clears its canvas in every frame", async (browser, url) => {
        await (await browser.newPage(kPhone)).goto(url + "empty.html?every-frame");
        await sleep(3000);
    }],
    ["a WebGL page that clears it once", async (browser, url) => {
        await (await browser.newPage(kPhone)).goto(url + "empty.html");
        await sleep(3000);
    }],
];

async function main() {
    const checkout = path.resolve(process.argv[2] ?? path.join(here, "../../.."));
    const rounds = Number(process.argv[3] ?? 3);
    const extras = {"/empty.html": path.join(here, "empty.html")};
    const server = await serve(path.join(checkout, "build-web", "en"), 0, extras);
    const url = `http://localhost:${server.address().port}/`;
    const figures = kPages.map(() => []);
    for (let round = 0; round < rounds; ++round) {
        for (const [index, [name, open]] of kPages.entries()) {
            const browser = await launchBrowser();
            await open(browser, url);
            figures[index].push(await cores(20));
            await browser.close();
            process.stderr.write(`${name}, round ${round + 1}: ${figures[index].at(-1).toFixed(3)} cores\n`);
        }
    }
    server.close();
    console.log("| at rest, 768x1024 pixels | cores | each round |\n|---|---|---|");
    for (const [index, [name]] of kPages.entries()) {
        const each = figures[index].map((figure) => figure.toFixed(2)).join(", ");
        console.log(`| ${name} | ${median(figures[index]).toFixed(2)} | ${each} |`);
    }
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) await main();
