// Draws the game's list of quads with WebGL2: textures hold premultiplied texels, the tint is premultiplied
// in the vertex shader, and blending adds the source over what lies behind it.
import {Failure} from './failure.js';
import {decode} from './files.js';

const kVertexBytes = 20;  // x, y, u, v as floats, then r, g, b, a as bytes
const kQuadBytes = 4 * kVertexBytes;

const vertexShader = `#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 colour;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texel;
    tint = vec4(colour.rgb * colour.a, colour.a);
    gl_Position = vec4(position, 0.0, 1.0);
}`;

// highp, because a mediump coordinate misses texels in a 2048-wide atlas.
const fragmentShader = `#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * tint; }`;

export class Drawing {
    // `files.bitmap(bytes)` gives a picture's decoded bitmap, or a promise of one. `restored()` is called
    // once the drawing context, lost to the system, is back with every texture. The game draws a frame only
    // when it differs from the last, so `redraw()` tells it that a picture came after it was drawn.
    constructor(canvas, memory, files, {restored, redraw}) {
        this.canvas = canvas;
        this.memory = memory;
        this.files = files;
        this.redraw = redraw;
        // id -> {texture, width, height} of a written one, or {texture, picture} of a decoded one, with its
        // encoded bytes as a blob, which are all it takes to make it again
        this.textures = new Map();
        const options = {alpha: false, antialias: false, depth: false, stencil: false};
        const gl = canvas.getContext('webgl2', options);
        if (!gl) throw new Failure('webgl', 'this browser cannot draw with WebGL2');
        this.gl = gl;
        this.lost = false;
        canvas.addEventListener('webglcontextlost', event => {
            event.preventDefault();  // or it never comes back
            this.lost = true;
            console.warn('the drawing context was lost');
        });
        canvas.addEventListener('webglcontextrestored', () => {
            const start = performance.now();
            this.setUp();
            const pictures = [...this.textures].map(([id, entry]) => this.make(id, entry));
            this.lost = false;
            restored();
            Promise.all(pictures).then(() => {
                console.log(`the drawing context is back, with its pictures in ${
                    Math.round(performance.now() - start)} ms`);
            });
        });
        this.setUp();
    }

    // While it is, nothing can be drawn, and the game should not step.
    get isLost() { return this.lost || this.gl.isContextLost(); }

    // The program, buffers and state that every frame uses, in a new context.
    setUp() {
        const gl = this.gl;
        gl.useProgram(this.program());
        gl.bindVertexArray(gl.createVertexArray());
        gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
        gl.enableVertexAttribArray(0);
        gl.enableVertexAttribArray(1);
        gl.enableVertexAttribArray(2);
        gl.vertexAttribPointer(0, 2, gl.FLOAT, false, kVertexBytes, 0);
        gl.vertexAttribPointer(1, 2, gl.FLOAT, false, kVertexBytes, 8);
        gl.vertexAttribPointer(2, 4, gl.UNSIGNED_BYTE, true, kVertexBytes, 16);
        gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
        this.quadCapacity = 0;

        gl.enable(gl.BLEND);
        gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);  // texture_write hands straight alpha
        gl.clearColor(0, 0, 0, 1);
        this.white = this.pixelTexture([255, 255, 255, 255]);  // for plain colour
        this.clear = this.pixelTexture([0, 0, 0, 0]);          // for a picture not decoded yet
    }

    program() {
        const gl = this.gl;
        const program = gl.createProgram();
        const stages = [[gl.VERTEX_SHADER, vertexShader], [gl.FRAGMENT_SHADER, fragmentShader]];
        for (const [type, source] of stages) {
            const shader = gl.createShader(type);
            gl.shaderSource(shader, source);
            gl.compileShader(shader);
            gl.attachShader(program, shader);
        }
        gl.linkProgram(program);
        if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
        return program;
    }

    newTexture() {
        const gl = this.gl;
        const texture = gl.createTexture();
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
        return texture;
    }

    pixelTexture(rgba) {
        const texture = this.newTexture();
        this.fillPixel(rgba);
        return texture;
    }

    // Makes the bound texture one pixel of `rgba`.
    fillPixel(rgba) {
        const gl = this.gl;
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(rgba));
    }

    // Makes the GL texture of `entry` under `id`: a written one empty, of its size, and a decoded one clear
    // until its picture is decoded. `bitmap` is that picture, or a promise of it; while it is a promise, so
    // is what this returns, until the picture is up.
    make(id, entry, bitmap = entry.picture && decode(entry.picture).catch(() => null)) {
        const texture = (entry.texture = this.newTexture());
        this.textures.set(id, entry);
        if (bitmap instanceof ImageBitmap) return this.upload(texture, bitmap);
        if (!bitmap) {
            const gl = this.gl;
            gl.texImage2D(
                gl.TEXTURE_2D, 0, gl.RGBA, entry.width, entry.height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
            return;
        }
        this.fillPixel([0, 0, 0, 0]);  // as an empty texture would draw black
        return bitmap.then(later => {
            if (later && this.textures.get(id) === entry && entry.texture === texture) {
                this.upload(texture, later);
                return this.redraw();
            }
            later?.close();
        });
    }

    upload(texture, bitmap) {
        const gl = this.gl;
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);  // premultiplied already
        bitmap.close();
    }

    // The imports.

    texture_decode(id, pointer, length) {
        const bytes = this.memory.slice(pointer, length);
        this.texture_free(id);
        this.make(id, {picture: new Blob([bytes])}, this.files.bitmap(bytes));
    }

    texture_create(id, width, height) {
        this.texture_free(id);
        this.make(id, {width, height});
    }

    texture_write(id, x, y, width, height, pointer) {
        const gl = this.gl;
        gl.bindTexture(gl.TEXTURE_2D, this.textures.get(id)?.texture ?? null);
        const rows = this.memory.slice(pointer, 4 * width * height);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, x, y, width, height, gl.RGBA, gl.UNSIGNED_BYTE, rows);
    }

    texture_free(id) {
        this.gl.deleteTexture(this.textures.get(id)?.texture ?? null);
        this.textures.delete(id);
    }

    draw(x, y, width, height, vertices, quadCount, runs, runCount) {
        const gl = this.gl;
        gl.viewport(0, 0, this.canvas.width, this.canvas.height);
        gl.clear(gl.COLOR_BUFFER_BIT);
        gl.viewport(x, y, width, height);
        if (quadCount > this.quadCapacity) this.growIndices(quadCount);
        gl.bufferData(gl.ARRAY_BUFFER, this.memory.slice(vertices, quadCount * kQuadBytes), gl.STREAM_DRAW);
        const view = this.memory.view;
        for (let run = 0, first = 0; run < runCount; run++) {
            const id = view.getInt32(runs + 8 * run, true);
            const count = view.getInt32(runs + 8 * run + 4, true);
            gl.bindTexture(gl.TEXTURE_2D, id ? this.textures.get(id)?.texture ?? this.clear : this.white);
            gl.drawElements(gl.TRIANGLES, 6 * count, gl.UNSIGNED_INT, 24 * first);  // 6 indices of 4 bytes
            first += count;
        }
    }

    // One index buffer for every frame: each quad's corners (top left, top right, bottom right, bottom left)
    // make two triangles.
    growIndices(quadCount) {
        this.quadCapacity = Math.max(4096, 2 ** Math.ceil(Math.log2(quadCount)));
        const indices = new Uint32Array(6 * this.quadCapacity);
        for (let quad = 0; quad < this.quadCapacity; quad++) {
            const v = 4 * quad;
            indices.set([v, v + 1, v + 2, v, v + 2, v + 3], 6 * quad);
        }
        this.gl.bufferData(this.gl.ELEMENT_ARRAY_BUFFER, indices, this.gl.STATIC_DRAW);
    }
}
