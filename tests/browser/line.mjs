// A line between the browser and a site, of the tests' own: it can be slow, late, cut, hung and mended, and
// the site behind it can be swapped for another build. Chromium's own network emulation does not slow what a
// service worker fetches, so the line is shaped here, on the server's side.
//
//   const line = await openLine("build-web/en", {bitsPerSecond: 5e6, latencyMs: 40});
//   line.url; line.cut(); line.hang(); line.mend(); await line.swap(otherFolder); line.sent; await line.close();

import http from "node:http";

import {serve} from "../../tools/web/serve.mjs";

const kChunk = 16 * 1024;  // bytes put on the line at a time, so that replies at once share it
const later = (ms) => new Promise((wake) => setTimeout(wake, ms));

// `bitsPerSecond` is the whole line's, shared by every reply; `latencyMs` comes before each reply's first
// byte. Without them the line is as fast as the machine.
export async function openLine(folder, {bitsPerSecond = Infinity, latencyMs = 0, extras = {}} = {}) {
    let site = await serve(folder, 0, extras);
    let isCut = false;
    let isHung = false;
    let freeAt = 0;  // when the line has sent what it was given
    const sockets = new Set();
    const sent = [];  // {path, status, bytes, encoding} of each reply, once it has gone whole

    // Waits until `bytes` more have crossed the line.
    const cross = async (bytes) => {
        freeAt = Math.max(freeAt, Date.now()) + (bytes * 8 * 1000) / bitsPerSecond;
        if (Number.isFinite(freeAt)) await later(freeAt - Date.now());
    };

    const server = http.createServer(async (request, reply) => {
        if (latencyMs) await later(latencyMs);
        if (isCut) return request.socket.destroy();
        if (isHung) return;  // never answered
        const upstream = http.request({port: site.address().port, path: request.url, method: request.method,
                                       headers: request.headers}, async (answer) => {
            reply.writeHead(answer.statusCode, answer.headers);
            let bytes = 0;
            for await (const data of answer) {
                for (let at = 0; at < data.length; at += kChunk) {
                    const chunk = data.subarray(at, at + kChunk);
                    await cross(chunk.length);
                    while (isHung && !isCut) await later(100);
                    if (isCut || reply.destroyed) return answer.destroy();
                    reply.write(chunk);
                    bytes += chunk.length;
                }
            }
            reply.end();
            sent.push({path: decodeURIComponent(new URL(request.url, "http://line").pathname),
                       status: answer.statusCode, bytes, encoding: answer.headers["content-encoding"]});
        });
        upstream.on("error", () => reply.destroy());
        request.pipe(upstream);
    });
    server.on("connection", (socket) => {
        if (isCut) return socket.destroy();
        sockets.add(socket);
        socket.on("close", () => sockets.delete(socket));
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));

    return {
        url: `http://localhost:${server.address().port}/`,
        sent,
        // Every connection drops, and none is taken until the line is mended.
        cut() {
            isCut = true;
            for (const socket of sockets) socket.destroy();
        },
        // Nothing more comes, and nothing says so: a request is taken and never answered, a reply stops.
        hang() { isHung = true; },
        mend() { isCut = isHung = false; },
        // Serves another build at the same address, as a host does after an update.
        async swap(otherFolder) {
            const old = site;
            site = await serve(otherFolder, 0, extras);
            old.close();
        },
        async close() {
            this.cut();
            site.close();
            await new Promise((resolve) => server.close(resolve));
        },
    };
}
