// The site's server hands each browser the best copy that it takes: Chromium brotli, Safari over plain http
// gzip, and one that names no encoding the file itself.

import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import {test} from "node:test";
import zlib from "node:zlib";

import {sites} from "./support.mjs";
import {serve} from "../../tools/web/serve.mjs";

const get = (port, address, encodings) => new Promise((resolve, reject) => {
    http.get({port, path: address, headers: {"Accept-Encoding": encodings}}, (reply) => {
        const parts = [];
        reply.on("data", (part) => parts.push(part));
        reply.on("end", () => resolve({encoding: reply.headers["content-encoding"], body: Buffer.concat(parts)}));
    }).on("error", reject);
});

const unpack = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, undefined: (body) => body};

test("each browser is sent the copy that it takes, and the same bytes", {timeout: 10000}, async () => {
    const folder = path.join(sites, "en");
    const server = await serve(folder);
    const {port} = server.address();
    const raw = fs.readFileSync(path.join(folder, "files.json"));
    for (const [encodings, expected] of [["gzip, deflate, br, zstd", "br"], ["gzip, deflate", "gzip"],
                                          ["br;q=0, gzip", "gzip"], ["", undefined], ["identity", undefined]]) {
        const {encoding, body} = await get(port, "/files.json", encodings);
        assert.equal(encoding, expected, `for "${encodings}"`);
        assert.deepEqual(unpack[encoding](body), raw, `for "${encodings}"`);
    }
    server.close();
});
