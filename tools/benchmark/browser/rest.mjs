// What the browser build takes of the processors at rest, in headless chromium: the still menu beside a WebGL
// page that clears its canvas in every frame and one that clears it once, in turns, each in a browser of its own,
// and prints a table for the README.
//
//   node tools/benchmark/browser/rest.mjs [CHECKOUT] [ROUNDS]
//
// CHECKOUT is where build-web/ is, as ./check leaves it: this one unless told. Each figure is the median of
// ROUNDS (3) measures of 20 s.

import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {setTimeout as sleep} from "node:timers/promises";
import {pathToFileURL} from "node:url";

import {launchBrowser, openGame, startGame} from "../../../tests/browser/support.mjs";
import {serve} from "../../web/serve.mjs";

const here = import.meta.dirname;
const kTicks = Number(execFileSync("getconf", ["CLK_TCK"], {encoding: "utf8"}));
const kPhone = {viewport: {width: 384, height: 512}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

// The processor time of this process's descendants, such as the browsers it launched, by process id, in seconds.
function descendantTimes() {
    const parents = new Map();
    const times = new Map();
    for (const pid of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
        let stat;
        try {
            stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
        } catch {
            continue;  // it ended meanwhile
        }
        const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");  // from the state on
        parents.set(pid, fields[1]);
        times.set(pid, (Number(fields[11]) + Number(fields[12])) / kTicks);  // user and system time
    }
    const isOurs = (pid) => {
        for (let at = parents.get(pid); at && at !== "0"; at = parents.get(at)) {
            if (at === String(process.pid)) return true;
        }
        return false;
    };
    return new Map([...times].filter(([pid]) => isOurs(pid)));
}

// What the browsers that this process launched take of the processors over the next `seconds`, in cores: one
// busy processor is 1. A process that starts or ends meanwhile counts for its part. Measure one page at a time.
export async function cores(seconds) {
    const before = descendantTimes();
    const start = performance.now();
    await sleep(seconds * 1000);
    const elapsed = (performance.now() - start) / 1000;
    let busy = 0;
    for (const [pid, time] of descendantTimes()) busy += time - (before.get(pid) ?? 0);
    return busy / elapsed;
}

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
