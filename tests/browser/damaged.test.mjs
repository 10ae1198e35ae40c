// A damaged install in the browser build: the menu's music, a clip whose pages are whole but whose sound cannot
// be decoded. The page names the file once, and the game plays on without it.

import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {after, before, test} from "node:test";

import {serve} from "../../tools/web/serve.mjs";
import {launchBrowser, openGame, sites, startGame, waitForLine} from "./support.mjs";

const checkout = path.resolve(import.meta.dirname, "../..");
const desktop = path.join(checkout, "build");
const kMusic = "Sounds/Music/music_5.ogg";
const kTileA = {x: 100, y: 140};  // on a 384x512 view

let browser;
before(async () => (browser = await launchBrowser()));
after(async () => browser?.close());

// Every file under `folder`, as paths from it.
const filesUnder = (folder) =>
    fs.readdirSync(folder, {recursive: true, withFileTypes: true}).filter((entry) => !entry.isDirectory())
        .map((entry) => path.relative(folder, path.join(entry.parentPath, entry.name)));

// The site as the build writes it, from the desktop build's resources with one file swapped for `bytes`.
function siteWith(language, file, bytes) {
    const folder = fs.mkdtempSync(path.join(sites, `damaged-${language}-`));
    const resources = path.join(folder, "resources");
    for (const each of filesUnder(path.join(desktop, "resources"))) {
        fs.mkdirSync(path.dirname(path.join(resources, each)), {recursive: true});
        fs.symlinkSync(path.join(desktop, "resources", each), path.join(resources, each));
    }
    fs.rmSync(path.join(resources, file));
    fs.writeFileSync(path.join(resources, file), bytes);
    const out = path.join(folder, "site");
    const module = path.join(sites, "module", `zimblora-${language}.wasm`);
    execFileSync(process.execPath, [path.join(checkout, "tools/web/site.mjs"), language, resources,
                                    path.join(desktop, `scene-files-${language}.json`), module,
                                    path.join(checkout, "src/platform/web/page"), path.join(desktop, "web-icons"),
                                    out]);
    return {out, remove: () => fs.rmSync(folder, {recursive: true, force: true})};
}

for (const language of ["en", "ru"]) test(`${language}: menu music that cannot be decoded is named once, and the \
menu still opens a level`, async () => {
    const broken = fs.readFileSync(path.join(checkout, "tests/fuzz/corpus/ogg/broken-codebook.ogg"));
    const site = siteWith(language, kMusic, broken);
    const server = await serve(site.out);
    try {
        const game = await openGame(browser, `http://localhost:${server.address().port}/`, {width: 384, height: 512});
        await startGame(game);
        const resource = kMusic.replace(/\.ogg$/, "");
        await waitForLine(game, new RegExp(resource));
        // The menu comes after the loading scene; until then a tap opens nothing.
        for (const end = Date.now() + 30000; !game.lines.some((line) => /^analytics: LevelStart_/.test(line));) {
            assert.ok(Date.now() < end, `no level opened in 30 s; the last lines:\n${game.lines.slice(-15).join("\n")}`);
            await game.fingers.tap(kTileA.x, kTileA.y);
            await game.page.waitForTimeout(250);
        }
        assert.equal(game.lines.filter((line) => line.includes(resource)).length, 1, game.lines.join("\n"));
        assert.deepEqual(game.lines.filter((line) => /page error/.test(line)), []);
        await game.context.close();
    } finally {
        server.close();
        site.remove();
    }
});
