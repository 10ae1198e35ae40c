// Reads the PNG that a browser's screenshot gives (8 bits a channel, RGB or RGBA, not interlaced) into RGBA
// pixels, here rather than in the page, whose main thread the game needs.

import zlib from "node:zlib";

const kChannels = {2: 3, 6: 4};  // by colour type

export function readPng(png) {
    const data = [];
    let width, height, channels;
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        const type = png.toString("latin1", at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            [width, height, channels] = [body.readUInt32BE(0), body.readUInt32BE(4), kChannels[body[9]]];
            if (body[8] !== 8 || !channels || body[12]) throw new Error("not a screenshot's kind of PNG");
        }
        if (type === "IDAT") data.push(body);
        at += 12 + length;
    }
    const rows = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = new Uint8Array(width * height * 4);
    let previous = new Uint8Array(stride);
    for (let y = 0; y < height; y++) {
        const filter = rows[y * (stride + 1)];
        const row = rows.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        unfilter(filter, row, previous, channels);
        for (let x = 0, to = 4 * y * width; x < width; x++, to += 4) {
            for (let c = 0; c < channels; c++) pixels[to + c] = row[x * channels + c];
            if (channels === 3) pixels[to + 3] = 255;
        }
        previous = row;
    }
    return {width, height, data: pixels};
}

// Undoes the filter of one row, given the row above it.
function unfilter(filter, row, above, step) {
    for (let x = 0; x < row.length; x++) {
        const left = x >= step ? row[x - step] : 0;
        if (filter === 1) row[x] += left;
        else if (filter === 2) row[x] += above[x];
        else if (filter === 3) row[x] += (left + above[x]) >> 1;
        else if (filter === 4) row[x] += paeth(left, above[x], x >= step ? above[x - step] : 0);
    }
}

function paeth(left, up, corner) {
    const guess = left + up - corner;
    const toLeft = Math.abs(guess - left);
    const toUp = Math.abs(guess - up);
    const toCorner = Math.abs(guess - corner);
    return toLeft <= toUp && toLeft <= toCorner ? left : toUp <= toCorner ? up : corner;
}
