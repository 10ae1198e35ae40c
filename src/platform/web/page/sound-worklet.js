// Plays the chunks of sound that the page posts: interleaved stereo floats, in the order they came, and
// silence whenever none is left. Now and then it tells the page how many frames it has played, and when.

const kReportEvery = 4;  // blocks of 128 frames, 16 ms at 32000 Hz

class Player extends AudioWorkletProcessor {
    constructor() {
        super();
        this.chunks = [];
        this.at = 0;  // the next float of the first chunk
        this.played = 0;
        this.blocks = 0;
        this.port.onmessage = event => this.chunks.push(event.data);
    }

    process(inputs, outputs) {
        const [left, right = left] = outputs[0];
        let frame = 0;
        while (frame < left.length && this.chunks.length) {
            const chunk = this.chunks[0];
            for (; frame < left.length && this.at < chunk.length; frame++, this.at += 2) {
                left[frame] = chunk[this.at];
                right[frame] = chunk[this.at + 1];
            }
            if (this.at >= chunk.length) {
                this.chunks.shift();
                this.at = 0;
            }
        }
        left.fill(0, frame);
        right.fill(0, frame);
        this.played += frame;
        if (++this.blocks % kReportEvery === 0) {
            this.port.postMessage({played: this.played, time: currentTime + left.length / sampleRate});
        }
        return true;
    }
}

registerProcessor('zimblora-player', Player);
