// The game mixes its own sound; the page keeps about a tenth of a second of it queued in an AudioWorklet.
import {kMixRate} from './contract.js';

const kAhead = 0.1 * kMixRate;  // frames to keep queued

export class Sound {
    // `mix(frames)` returns the game's next `frames` stereo frames as interleaved floats.
    constructor(mix) {
        this.mix = mix;
        this.sent = 0;
        this.report = {played: 0, time: 0};
    }

    // Within the first tap's handler, where a browser lets sound begin. An iPhone's silent switch mutes the
    // page's sound unless it says that it plays, as a music player does.
    unlock() {
        if (navigator.audioSession) navigator.audioSession.type = 'playback';
        try {
            this.context = new AudioContext({sampleRate: kMixRate, latencyHint: 'interactive'});
        } catch (error) {
            return console.warn(`no sound: ${error.message}`);
        }
        this.context.resume().catch(() => {});  // the next tap tries again
        this.context.audioWorklet.addModule('sound-worklet.js')
            .then(() => {
                this.player = new AudioWorkletNode(
                    this.context, 'zimblora-player', {numberOfInputs: 0, outputChannelCount: [2]});
                this.player.port.onmessage = event => (this.report = event.data);
                this.player.connect(this.context.destination);
            })
            .catch(error => console.warn(`no sound: ${error.message}`));
    }

    // Once a frame: tops the queue up to about a tenth of a second ahead of what the speakers play.
    feed() {
        if (!this.player || this.context.state !== 'running') return;
        const since = Math.max(0, this.context.currentTime - this.report.time) * kMixRate;
        const played = Math.min(this.sent, this.report.played + since);
        const frames = Math.floor(kAhead - (this.sent - played));
        if (frames <= 0) return;
        const chunk = this.mix(frames).slice();  // a copy: the game's buffer is reused, and this one moves
        this.player.port.postMessage(chunk, [chunk.buffer]);
        this.sent += frames;
    }

    suspend() { this.context?.suspend(); }

    // Also after a tap: a phone may have stopped the sound when a call came, or not let it resume unasked.
    resume() {
        if (this.context && this.context.state !== 'running') this.context.resume().catch(() => {});
    }
}
