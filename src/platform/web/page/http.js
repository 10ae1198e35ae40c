// The game's web requests, by fetch: the answer comes in a later task, never within a frame.
import {kLargestReply} from './contract.js';

const nothing = new Uint8Array();

// The reply's bytes, or null once it is longer than kLargestReply: by its length if it gives one, else as
// soon as it passes it, so that a huge reply is never held.
async function readLimited(response) {
    if (Number(response.headers.get('Content-Length')) > kLargestReply) return null;
    const chunks = [];
    let length = 0;
    for (const reader = response.body.getReader();;) {
        const {done, value} = await reader.read();
        if (done) break;
        length += value.length;
        if (length > kLargestReply) return null;
        chunks.push(value);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
    }
    return bytes;
}

export class Http {
    // `answer(request, status, bytes)` hands the reply to the game: status 0 for a failure or a time-out, and
    // bytes null for a reply that is too long.
    constructor(answer) {
        this.answer = answer;
        this.pending = new Map();  // request -> AbortController
    }

    get(request, url, timeoutMs) {
        const controller = new AbortController();
        this.pending.set(request, controller);
        const timer = setTimeout(() => controller.abort(), timeoutMs);
        fetch(url, {signal: controller.signal})
            .then(async response => [response.status, await readLimited(response)])
            .catch(() => [0, nothing])
            .then(([status, bytes]) => {
                clearTimeout(timer);
                controller.abort();  // what is left of a reply that was too long
                if (this.pending.get(request) !== controller) return;  // abandoned
                this.pending.delete(request);
                this.answer(request, status, bytes);
            });
    }

    // No answer follows.
    abort(request) {
        this.pending.get(request)?.abort();
        this.pending.delete(request);
    }
}
