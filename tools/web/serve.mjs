// Serves a site folder on this machine alone: node tools/web/serve.mjs FOLDER [PORT]. It prints the address.

import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const kinds = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".json": "application/json",
    ".webmanifest": "application/manifest+json", ".wasm": "application/wasm", ".webp": "image/webp",
    ".png": "image/png", ".ogg": "audio/ogg", ".ttf": "font/ttf", ".txt": "text/plain; charset=utf-8",
};
// A file whose address carries its content's hash never changes; the others are asked of the server each time.
const isHashed = (file) => /\.[0-9a-f]{12}(\.[^./]*)?$/.test(file);
const encodings = [["br", ".br"], ["gzip", ".gz"]];  // the better first

// The encodings that an Accept-Encoding header takes: those it names without q=0.
function taken(header) {
    const takes = new Set();
    for (const part of header.split(",")) {
        const [name, ...parameters] = part.split(";").map((word) => word.trim());
        const weight = parameters.find((parameter) => parameter.startsWith("q="));
        if (name && !(weight && Number(weight.slice(2)) === 0)) takes.add(name);
    }
    return takes;
}

// The compressed copy of `file` that the browser takes and that is no older than the file, if there is one.
function compressed(file, takes, stat) {
    for (const [encoding, suffix] of encodings) {
        const copy = takes.has(encoding) ? fs.statSync(file + suffix, {throwIfNoEntry: false}) : null;
        if (copy?.isFile() && copy.mtimeMs >= stat.mtimeMs) return {encoding, suffix, copy};
    }
    return null;
}

// Answers GET and HEAD with the folder's files, and nothing outside it but the `extras`, which map a path of
// the site, such as "/playtest.html", to a file.
export function serve(folder, port = 0, extras = {}) {
    const root = path.resolve(folder);
    const server = http.createServer((request, reply) => {
        const wanted = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        const file = extras[wanted] ?? path.join(root, wanted.endsWith("/") ? wanted + "index.html" : wanted);
        const isInside = wanted in extras || file === root || file.startsWith(root + path.sep);
        const stat = isInside && fs.statSync(file, {throwIfNoEntry: false});
        if (!["GET", "HEAD"].includes(request.method) || !stat?.isFile()) {
            reply.writeHead(404).end();
            return;
        }
        const copy = compressed(file, taken(request.headers["accept-encoding"] ?? ""), stat);
        const sent = copy ? file + copy.suffix : file;
        const size = copy ? copy.copy.size : stat.size;
        const tag = `"${size.toString(36)}-${Math.round(copy?.copy.mtimeMs ?? stat.mtimeMs).toString(36)}"`;
        const headers = {
            "Content-Type": kinds[path.extname(file)] ?? "application/octet-stream", "Vary": "Accept-Encoding",
            "Cache-Control": isHashed(file) ? "public, max-age=31536000, immutable" : "no-cache", "ETag": tag,
            ...(copy && {"Content-Encoding": copy.encoding}),
        };
        if (request.headers["if-none-match"] === tag) return reply.writeHead(304, headers).end();
        reply.writeHead(200, {...headers, "Content-Length": size});
        if (request.method === "HEAD") return reply.end();
        fs.createReadStream(sent).pipe(reply);
    });
    return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

// For pages beside a site that import its scripts by their plain names ("/files.js"): extras that give each
// the script at its address.
export function plainNames(folder) {
    const {shell} = JSON.parse(fs.readFileSync(path.join(folder, "files.json"), "utf8"));
    const scripts = shell.filter((file) => file.path.endsWith(".js"));
    return Object.fromEntries(scripts.map((file) => [`/${file.path}`, path.resolve(folder, file.address)]));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await serve(process.argv[2], Number(process.argv[3] ?? 8000));
    console.log(`Zimblora is at http://localhost:${server.address().port}/`);
}
