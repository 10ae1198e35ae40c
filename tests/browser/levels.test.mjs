// Every level of both languages, played to its end in the browser build by the careful player: the English on
// a phone's plain pictures, the Russian on a tablet's @2x ones.

import assert from "node:assert/strict";
import {after, before, test} from "node:test";

import {launchBrowser, openGame, servePlaytest, waitForLine} from "./support.mjs";

let browser;
before(async () => (browser = await launchBrowser()));
after(async () => browser?.close());

const kScreens = {en: {width: 384, height: 512, scale: 2}, ru: {width: 768, height: 1024, scale: 2}};

for (const language of ["en", "ru"]) {
    test(`the careful player finishes every ${language} level`, async () => {
        const site = await servePlaytest(language);
        const game = await openGame(browser, `${site.url}playtest.html`, kScreens[language]);
        await waitForLine(game, /^playtest: /, 600);
        site.close();
        const levels = game.lines.filter((line) => /^Letter_\S+ (ok|FAIL)/.test(line));
        assert.ok(levels.length >= (language === "en" ? 36 : 43), `only ${levels.length} levels were played`);
        assert.deepEqual(levels.filter((line) => !/ ok /.test(line)), []);
        assert.ok(game.lines.includes("playtest: passed"), game.lines.slice(-5).join("\n"));
        assert.deepEqual(game.lines.filter((line) => /missing file|page error/.test(line)), []);
        await game.context.close();
    });
}
