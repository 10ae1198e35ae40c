// The contract between the page and the module: what page.h lists is what each module imports and exports,
// and the page's numbers are the module's. The careful player's modules use a part of it.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {test} from "node:test";

import * as page from "../../src/platform/web/page/contract.js";
import {sites} from "./support.mjs";

const header = fs.readFileSync(path.resolve(import.meta.dirname, "../../src/platform/web/page.h"), "utf8");
const named = (macro) => [...header.matchAll(new RegExp(`\\b${macro}\\((\\w+)\\)\\(`, "g"))].map((m) => m[1]).sort();
const number = (name) => eval(header.match(new RegExp(`\\b${name} = ([^;]+);`))[1]);  // such as 8 << 20

test("page.h names every import and export of each module, and the page has its numbers", () => {
    const imports = named("ZIMBLORA_FROM_PAGE");
    const exports = named("ZIMBLORA_TO_PAGE");
    assert.ok(imports.length > 10 && exports.length > 10, "page.h is read");
    for (const language of ["en", "ru"]) {
        const site = path.join(sites, language);
        const {address} = JSON.parse(fs.readFileSync(path.join(site, "files.json"), "utf8")).module;
        const module = new WebAssembly.Module(fs.readFileSync(path.join(site, address)));
        const wanted = WebAssembly.Module.imports(module).filter((i) => i.module === "zimblora");
        assert.deepEqual(wanted.map((i) => i.name).sort(), imports, language);
        const given = WebAssembly.Module.exports(module).filter((e) => e.kind === "function" && e.name !== "_initialize");
        assert.deepEqual(given.map((e) => e.name).sort(), exports, language);

        // The careful player's module, which runs in the same page parts, asks and answers only what page.h names.
        const tool = new WebAssembly.Module(fs.readFileSync(path.join(sites, "module", `playtest-${language}.wasm`)));
        const asked = WebAssembly.Module.imports(tool).filter((i) => i.module === "zimblora").map((i) => i.name);
        const answered =
            WebAssembly.Module.exports(tool).map((e) => e.name).filter((name) => name.startsWith("zimblora_"));
        assert.deepEqual([...asked, ...answered].filter((name) => !imports.includes(name) && !exports.includes(name)),
                         [], `playtest-${language}`);
        assert.ok(answered.includes("zimblora_restored"), `playtest-${language}`);
    }
    assert.deepEqual([page.kContract, page.kMixRate, page.kLargestReply],
                     ["kContract", "kMixRate", "kLargestReply"].map(number));
});
