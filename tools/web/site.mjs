// Writes the browser build's site for one language: the page, the module, the game's files of that language,
// and files.json, which lists what the first picture, each scene and the rest of the game need.
//
//   node tools/web/site.mjs LANGUAGE RESOURCES SCENE_LISTS MODULE PAGE ICONS OUT

import {createHash} from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const [language, resources, sceneLists, module, page, icons, out] = process.argv.slice(2);
const other = language === "ru" ? "en" : "ru";

// The other language's voices and pictures stay out, as they do from an installed game.
const isOtherLanguage = (file) =>
    file.startsWith(`Sounds/Voice/${other}/`) || new RegExp(`[-_]${other}(@2x)?\\.[a-z]+$`).test(file);

// Every file under `folder`, as paths from it with forward slashes, sorted.
function filesUnder(folder, from = folder) {
    return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
        const full = path.join(folder, entry.name);
        return entry.isDirectory() ? filesUnder(full, from) : [path.relative(from, full).split(path.sep).join("/")];
    }).sort();
}

// Hard links where the file system allows them: the resources are large, and never changed in place.
function place(source, target) {
    fs.mkdirSync(path.dirname(target), {recursive: true});
    fs.rmSync(target, {force: true});
    try {
        fs.linkSync(source, target);
    } catch {
        fs.copyFileSync(source, target);
    }
}

const settingsFile = path.join(out, "game", "settings.json");
const settings = fs.existsSync(settingsFile) ? fs.readFileSync(settingsFile) : "{}\n";  // the shipper's, kept
fs.rmSync(out, {recursive: true, force: true});

const gameFiles = filesUnder(resources).filter((file) => !isOtherLanguage(file));
for (const file of gameFiles) place(path.join(resources, file), path.join(out, "game", file));
fs.writeFileSync(settingsFile, settings);
const shell = [...filesUnder(page), ...filesUnder(icons)];
for (const file of filesUnder(page)) place(path.join(page, file), path.join(out, file));
// The page learns the site's language from its own tag.
const index = path.join(out, "index.html");
const tagged = fs.readFileSync(index, "utf8").replace('<html lang="en">', `<html lang="${language}">`);
fs.rmSync(index);  // a link to the source, which stays as it is
fs.writeFileSync(index, tagged);
for (const file of filesUnder(icons)) place(path.join(icons, file), path.join(out, file));
place(module, path.join(out, "zimblora.wasm"));

// Before the first scene: the type, the texts, the loading pictures and the settings.
const boot = gameFiles.filter((file) =>
    /^(Fonts|Localization)\//.test(file) || /^Images\/Loading(Back)?(-[a-z]+)?(@2x)?\.webp$/.test(file));
boot.push("settings.json");
const entry = (file) => ({path: file, bytes: fs.statSync(path.join(out, "game", file)).size});
// The lists were played at the plain density; a large screen reads the @2x twins instead.
const known = new Set(gameFiles);
const withTwins = (files) => files.flatMap((file) => [file, file.replace(/\.webp$/, "@2x.webp")])
    .filter((file, i, all) => known.has(file) && all.indexOf(file) === i);
const scenes = Object.fromEntries(Object.entries(JSON.parse(fs.readFileSync(sceneLists, "utf8")))
    .map(([scene, sceneFiles]) => [scene, withTwins(sceneFiles).map(entry)]));
const all = [...gameFiles, "settings.json"].map(entry);

const listing = {language, shell, boot: boot.map(entry), scenes, all};
const version = createHash("sha256");
for (const file of filesUnder(out)) version.update(file).update(fs.readFileSync(path.join(out, file)));
listing.version = version.digest("hex").slice(0, 16);
fs.writeFileSync(path.join(out, "files.json"), JSON.stringify(listing) + "\n");
