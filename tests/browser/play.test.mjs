// A child's first minutes in the browser build, by touch: the start screen, the menu, a level, dragging with
// one finger and with a thumb resting on the screen, and the way home.

import assert from "node:assert/strict";
import {after, before, test} from "node:test";

import {goHome, kFirstTile, launchBrowser, openGame, serveSite, shot, startGame, tapTile, waitForFirstMenu, waitForLine,
        waitForPicture} from "./support.mjs";

let browser;
before(async () => (browser = await launchBrowser()));
after(async () => browser?.close());

// Points on a 384x512 view, where the game fills the page.
const kAlligator = {x: 182, y: 420};  // where it waits for the child, below its letter
const kEmpty = {x: 340, y: 250};      // sky beside the letter
const kLetter = {x: 192, y: 215};     // the middle of the square of 260 points that the letter fills

const isWhite = (picture, i) => Math.min(picture.data[i], picture.data[i + 1], picture.data[i + 2]) > 240;
// Two frames, by which the game has drawn what the fingers did.
const frames = (page) =>
    page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));

// The alligator's scene comes first in both languages: the English on a phone, whose plain pictures the page
// fetches, the Russian on a tablet, twice as large, with @2x ones.
for (const [language, zoom] of [["en", 1], ["ru", 2]]) test(`${language}: the first tap starts the game, and a tile \
of the menu its level; the animal follows a finger`, async () => {
    const site = await serveSite(language);
    const game = await openGame(browser, site.url, {width: 384 * zoom, height: 512 * zoom});
    const at = ({x, y}) => ({x: x * zoom, y: y * zoom});
    const start = await shot(game.page);
    assert.ok(start.colours > 1000, "the start screen shows the loading picture");

    await startGame(game);
    const fingers = game.fingers;
    fingers.scale = zoom;  // the points below are on a 384x512 view
    const menu = await waitForFirstMenu(game);
    await tapTile(game, kFirstTile, "Letter_1A");
    await waitForLine(game, /^analytics: LevelStart_Letter_1A$/);

    // After the greeting and the name, the letter fades in as the alligator walks to its place.
    const letterShows = (picture) => picture.share(at(kLetter), 130 * zoom, (i) => isWhite(picture, i)) > 1 / 4;
    const before = await waitForPicture(game, "the letter, with the alligator at its place", (now, previous) =>
        letterShows(previous) && letterShows(now) && !now.differsFrom(previous, at(kAlligator)), 60);
    await fingers.drag(1, kAlligator, {x: 300, y: 330});
    await frames(game.page);
    const dragged = await shot(game.page);
    assert.ok(before.differsFrom(dragged, at({x: 300, y: 330})), "the alligator is where the finger went");

    // A thumb rests on the sky; the other finger still leads the animal back.
    await fingers.press(2, kEmpty.x, kEmpty.y);
    await fingers.drag(3, {x: 300, y: 330}, {x: 120, y: 420});
    await frames(game.page);
    const back = await shot(game.page);
    assert.ok(dragged.differsFrom(back, at({x: 120, y: 420})), "a resting thumb does not hold the game up");
    await fingers.lift(3);
    await fingers.lift(2);
    await fingers.lift(1);

    await goHome(game, menu);
    await tapTile(game, kFirstTile, "Letter_1A");
    // The house button led back to the menu, whose tile opens the level again.
    await waitForLine(game, /^analytics: LevelStart_Letter_1A$/, 10, 2);
    assert.deepEqual(game.lines.filter((line) => /page error|missing file|error:/.test(line)), []);
    await game.context.close();
    site.close();
});
