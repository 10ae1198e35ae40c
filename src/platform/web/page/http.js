// The game's web requests, by fetch: the answer comes in a later task, never within a frame.

const kMostBytes = 8 * 1024 * 1024;  // of a reply; a longer one counts as a failure

export class Http {
    // `answer(request, status, bytes)` hands the reply to the game; status 0 for a failure or a time-out.
    constructor(answer) {
        this.answer = answer;
        this.pending = new Map();  // request -> AbortController
    }

    get(request, url, timeoutMs) {
        const controller = new AbortController();
        this.pending.set(request, controller);
        const timer = setTimeout(() => controller.abort(), timeoutMs);
        fetch(url, {signal: controller.signal})
            .then(async response => {
                const bytes = new Uint8Array(await response.arrayBuffer());
                return bytes.length <= kMostBytes ? [response.status, bytes] : [0, new Uint8Array()];
            })
            .catch(() => [0, new Uint8Array()])
            .then(([status, bytes]) => {
                clearTimeout(timer);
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
