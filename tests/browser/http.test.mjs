// The page's web requests, for the promotion banner: a reply longer than the contract allows is refused by its
// length, or as soon as it passes the limit while it streams, and the rest of it is never read.

import assert from "node:assert/strict";
import http from "node:http";
import {test} from "node:test";

import {kLargestReply} from "../../src/platform/web/page/contract.js";
import {Http} from "../../src/platform/web/page/http.js";

const kChunk = Buffer.alloc(64 * 1024, 7);

// A banner host: "/small" is five bytes, "/claims-huge" announces 1.5 GB, "/endless" streams with no length.
async function bannerHost() {
    const sent = {};  // path -> bytes written before the request ended
    const server = http.createServer((request, reply) => {
        const path = request.url;
        sent[path] = 0;
        if (path === "/small") return reply.end("hello");
        if (path === "/claims-huge") reply.writeHead(200, {"Content-Length": 1.5e9});
        const write = () => {
            while (!reply.destroyed && sent[path] < 1.5e9) {
                sent[path] += kChunk.length;
                if (!reply.write(kChunk)) return reply.once("drain", write);
            }
        };
        write();
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return {url: `http://127.0.0.1:${server.address().port}`, sent, close: () => server.close() && server.closeAllConnections()};
}

const ask = (url) => new Promise((resolve) => new Http((request, status, bytes) => resolve({status, bytes}))
                                                  .get(1, url, 30000));

test("a reply is handed whole while it is small, and refused, not held, once it is too long", async () => {
    const host = await bannerHost();
    assert.deepEqual(await ask(`${host.url}/small`), {status: 200, bytes: new TextEncoder().encode("hello")});
    for (const path of ["/claims-huge", "/endless"]) {
        const {status, bytes} = await ask(host.url + path);
        assert.equal(status, 200, path);
        assert.equal(bytes, null, `${path} is refused`);
        // What the host had written when the page stopped reading: about the limit, and the socket's buffers.
        assert.ok(host.sent[path] < 4 * kLargestReply, `${path}: ${host.sent[path]} bytes were sent`);
    }
    host.close();
});
