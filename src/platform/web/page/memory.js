// The module's memory. Growing it detaches the old buffer, so every view is taken afresh when it has moved.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class Memory {
    attach(memory) { this.memory = memory; }

    get bytes() {
        if (this._bytes?.buffer !== this.memory.buffer) this._bytes = new Uint8Array(this.memory.buffer);
        return this._bytes;
    }

    get view() {
        if (this._view?.buffer !== this.memory.buffer) this._view = new DataView(this.memory.buffer);
        return this._view;
    }

    slice(pointer, length) { return this.bytes.subarray(pointer, pointer + length); }

    floats(pointer, count) { return new Float32Array(this.memory.buffer, pointer, count); }

    string(pointer, length) { return decoder.decode(this.slice(pointer, length)); }

    // Writes as much of the UTF-8 of `text` as fits; returns the bytes written.
    writeString(text, pointer, capacity) {
        return encoder.encodeInto(text, this.slice(pointer, capacity)).written;
    }
}
