// Writes the browser build's site for one language: the page, the module, the game's files of that language,
// and files.json, which lists what the first picture, the levels, each scene and the rest of the game need.
//
//   node tools/web/site.mjs LANGUAGE RESOURCES SCENE_LISTS MODULE PAGE ICONS OUT
//
// Every file but those with a fixed name (the page, the list, the worker, the manifest, the icons and the
// settings) is written under an address that carries a hash of its content, such as `host.1f2e3d4c5b6a.js`, so
// that an update fetches only what changed and a browser may keep each file for ever. Beside each file that
// compresses, a brotli (.br) and a gzip (.gz) copy.

import {createHash} from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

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

const hashOf = (bytes) => createHash("sha256").update(bytes).digest("hex").slice(0, 12);
// `Images/Fox.webp` with the hash `1f2e…` is at `Images/Fox.1f2e….webp`.
const addressOf = (file, hash) => file.replace(/(\.[^./]*)?$/, (extension) => `.${hash}${extension}`);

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

function write(target, bytes) {
    fs.mkdirSync(path.dirname(target), {recursive: true});
    fs.writeFileSync(target, bytes);
}

const settingsFile = path.join(out, "game", "settings.json");
const settings = fs.existsSync(settingsFile) ? fs.readFileSync(settingsFile) : "{}\n";  // the shipper's, kept
fs.rmSync(out, {recursive: true, force: true});
write(settingsFile, settings);

// The game's files, each at its address.
const gameFiles = filesUnder(resources).filter((file) => !isOtherLanguage(file));
const hashes = new Map();
for (const file of gameFiles) {
    const source = path.join(resources, file);
    hashes.set(file, hashOf(fs.readFileSync(source)));
    place(source, path.join(out, "game", addressOf(file, hashes.get(file))));
}
const entry = (file) => ({path: file, bytes: fs.statSync(path.join(resources, file)).size});
const addressed = (file) => ({...entry(file), address: `game/${addressOf(file, hashes.get(file))}`});
const settingsEntry = {path: "settings.json", bytes: settings.length, address: "game/settings.json"};

// The page's scripts name each other by address, so a script's hash covers those of the scripts it names: each
// is written once every script it names has its address.
const pageFiles = filesUnder(page);
const fixed = (file) => !file.endsWith(".js") || file === "service-worker.js";
const named = (file) => new RegExp(`(["'])(\\./)?${file.replace(/\./g, "\\.")}\\1`, "g");
const addresses = new Map(pageFiles.filter(fixed).map((file) => [file, file]));
const texts = new Map(pageFiles.map((file) => [file, fs.readFileSync(path.join(page, file), "utf8")]));
for (let pending = pageFiles.filter((file) => !fixed(file)); pending.length;) {
    const unnamed = (file) => pending.every((other) => other === file || !named(other).test(texts.get(file)));
    const ready = pending.filter(unnamed);
    if (!ready.length) throw new Error(`the page's scripts name each other in a ring: ${pending.join(", ")}`);
    for (const file of ready) {
        let text = texts.get(file);
        for (const [from, to] of addresses) text = text.replace(named(from), `$1$2${to}$1`);
        texts.set(file, text);
        addresses.set(file, addressOf(file, hashOf(text)));
    }
    pending = pending.filter((file) => !ready.includes(file));
}
const shell = [];
for (const file of pageFiles.filter((file) => file !== "service-worker.js")) {
    let text = texts.get(file);
    if (fixed(file)) for (const [from, to] of addresses) text = text.replace(named(from), `$1$2${to}$1`);
    // The page learns the site's language from its own tag.
    if (file === "index.html") text = text.replace('<html lang="en">', `<html lang="${language}">`);
    write(path.join(out, addresses.get(file)), text);
    // The page is kept as the site's own address, which is what a visit and the home screen open.
    const address = file === "index.html" ? "./" : addresses.get(file);
    shell.push({path: file, address, bytes: Buffer.byteLength(text)});
}
for (const file of filesUnder(icons)) {
    place(path.join(icons, file), path.join(out, file));
    shell.push({path: file, address: file, bytes: fs.statSync(path.join(icons, file)).size});
}
const moduleBytes = fs.readFileSync(module);
const moduleEntry = {address: addressOf("zimblora.wasm", hashOf(moduleBytes)), bytes: moduleBytes.length};
place(module, path.join(out, moduleEntry.address));

// The lists that the build wrote from the game's own tables: what comes before the first scene (the type, the
// texts and the loading pictures), what any level may read, and what each scene reads besides. A picture is
// listed with its @2x twin, of which the page fetches the one that its screen uses.
const known = new Set(gameFiles);
const entries = (files) => files.filter((file) => known.has(file)).map(addressed);
const lists = JSON.parse(fs.readFileSync(sceneLists, "utf8"));
const boot = [...entries(lists.boot), settingsEntry];
const levels = entries(lists.levels);
const scenes = Object.fromEntries(Object.entries(lists.scenes).map(([scene, files]) => [scene, entries(files)]));
const all = [...gameFiles.map(addressed), settingsEntry];

// The build's version names everything it holds but the settings, which are the shipper's.
const built = [shell, moduleEntry, all.filter((file) => file !== settingsEntry)];
const version = createHash("sha256").update(JSON.stringify(built)).digest("hex").slice(0, 16);
const listing = {language, version, module: moduleEntry, shell, boot, levels, scenes, all};
write(path.join(out, "files.json"), JSON.stringify(listing) + "\n");
// The worker knows its build, so that a new build is a new worker, and which list is its own.
const worker = texts.get("service-worker.js").replace(/^const kBuild = .*;$/m, `const kBuild = '${version}';`);
write(path.join(out, "service-worker.js"), worker);

// Compressed copies of what compresses, but the settings, which the shipper may edit without a build. A server
// that sends them sends the copy that the browser takes and is no older than the file.
const compresses = (file) =>
    /\.(wasm|js|json|html|webmanifest|ttf|txt|svg)$/.test(file) && file !== "game/settings.json";
for (const file of filesUnder(out).filter(compresses)) {
    const bytes = fs.readFileSync(path.join(out, file));
    const brotli = zlib.brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                            [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}});
    if (brotli.length > 0.9 * bytes.length) continue;  // too little gained for another copy to keep in step
    fs.writeFileSync(path.join(out, file + ".br"), brotli);
    fs.writeFileSync(path.join(out, file + ".gz"), zlib.gzipSync(bytes, {level: 9}));
}
