// Draws the game's list of quads with WebGL2: textures hold premultiplied texels, the tint is premultiplied
// in the vertex shader, and blending adds the source over what lies behind it.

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
    // `files.bitmap(bytes)` gives a picture's decoded bitmap, or a promise of one. The game draws a frame only
    // when it differs from the last, so `redraw()` tells it that a picture came after it was drawn.
    constructor(canvas, memory, files, redraw) {
        this.canvas = canvas;
        this.memory = memory;
        this.files = files;
        this.redraw = redraw;
        this.textures = new Map();  // id -> WebGLTexture
        const options = {alpha: false, antialias: false, depth: false, stencil: false};
        const gl = canvas.getContext('webgl2', options);
        if (!gl) throw new Error('this browser cannot draw with WebGL2');
        this.gl = gl;
        canvas.addEventListener('webglcontextlost', event => {
            event.preventDefault();
            console.warn('the drawing context was lost');
        });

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

    // A fresh texture under `id`, in place of any before it.
    replace(id) {
        this.texture_free(id);
        const texture = this.newTexture();
        this.textures.set(id, texture);
        return texture;
    }

    upload(texture, bitmap) {
        const gl = this.gl;
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);  // premultiplied already
        bitmap.close();
    }

    // The imports.

    texture_decode(id, pointer, length) {
        const texture = this.replace(id);
        const bitmap = this.files.bitmap(this.memory.slice(pointer, length));
        if (bitmap instanceof ImageBitmap) return this.upload(texture, bitmap);
        this.fillPixel([0, 0, 0, 0]);  // clear until decoded, as an empty texture would draw black
        bitmap.then(later => {
            if (later && this.textures.get(id) === texture) {
                this.upload(texture, later);
                return this.redraw();
            }
            later?.close();
        });
    }

    texture_create(id, width, height) {
        this.replace(id);
        const gl = this.gl;
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    }

    texture_write(id, x, y, width, height, pointer) {
        const gl = this.gl;
        gl.bindTexture(gl.TEXTURE_2D, this.textures.get(id) ?? null);
        const rows = this.memory.slice(pointer, 4 * width * height);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, x, y, width, height, gl.RGBA, gl.UNSIGNED_BYTE, rows);
    }

    texture_free(id) {
        this.gl.deleteTexture(this.textures.get(id) ?? null);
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
            gl.bindTexture(gl.TEXTURE_2D, id ? this.textures.get(id) ?? this.clear : this.white);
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
