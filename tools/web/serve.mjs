// Serves a site folder on this machine alone: node tools/web/serve.mjs FOLDER [PORT]. It prints the address.

import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const kinds = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".json": "application/json",
    ".webmanifest": "application/manifest+json", ".wasm": "application/wasm", ".webp": "image/webp",
    ".png": "image/png", ".ogg": "audio/ogg", ".ttf": "font/ttf", ".txt": "text/plain; charset=utf-8",
};

// Answers GET and HEAD with the folder's files, and nothing outside it but the `extras`, which map a path of
// the site, such as "/playtest.html", to a file.
export function serve(folder, port = 0, extras = {}) {
    const root = path.resolve(folder);
    const server = http.createServer((request, reply) => {
        const wanted = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        const file = extras[wanted] ?? path.join(root, wanted.endsWith("/") ? wanted + "index.html" : wanted);
        const isInside = wanted in extras || file === root || file.startsWith(root + path.sep);
        if (!isInside || !["GET", "HEAD"].includes(request.method) || !fs.statSync(file, {throwIfNoEntry: false})?.isFile()) {
            reply.writeHead(404).end();
            return;
        }
        reply.writeHead(200, {"Content-Type": kinds[path.extname(file)] ?? "application/octet-stream",
                              "Content-Length": fs.statSync(file).size, "Cache-Control": "no-cache"});
        if (request.method === "HEAD") return reply.end();
        fs.createReadStream(file).pipe(reply);
    });
    return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await serve(process.argv[2], Number(process.argv[3] ?? 8000));
    console.log(`Zimblora is at http://localhost:${server.address().port}/`);
}
