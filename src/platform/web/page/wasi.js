// The little of WASI that the game's C and C++ library asks for: two folders, the console, clocks and chance.
// /game is the page's file store, read only; /data keeps the player's files in localStorage, which the other
// tabs of the site share: a file there is read afresh at each opening, so that it holds what another tab
// kept.

const errno = {
    success: 0,
    badf: 8,
    exist: 20,
    inval: 28,
    io: 29,
    isdir: 31,
    noent: 44,
    nosys: 52,
    notdir: 54,
    rofs: 69,
    spipe: 70,
    notcapable: 76,
};
const filetype = {
    characterDevice: 2,
    directory: 3,
    regularFile: 4
};
const oflags = {
    creat: 1,
    directory: 2,
    excl: 4,
    trunc: 8
};
const fdflagAppend = 1;
const rightFdWrite = 1n << 6n;
const allRights = (1n << 64n) - 1n;
const stdioRights = 2n | rightFdWrite;  // read and write, but no seek: the library line-buffers a terminal

const gameFd = 3;
const dataFd = 4;
const folders = {
    [gameFd]: '/game',
    [dataFd]: '/data'
};
const storageKey = name => `zimblora/${name}`;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class ExitStatus extends Error {
    constructor(code) {
        super(`the game ended with status ${code}`);
        this.code = code;
    }
}

// Folds `path` onto `base`, both relative to a folder; null when it climbs out.
function join(base, path) {
    const parts = base ? base.split('/') : [];
    for (const part of path.split('/')) {
        if (part === '' || part === '.') continue;
        if (part !== '..') {
            parts.push(part);
        } else if (!parts.pop()) {
            return null;
        }
    }
    return parts.join('/');
}

export class Wasi {
    // `store` answers for /game: kind(path) as 'file', 'dir' or null, size(path), and read(path) as bytes.
    constructor(memory, store) {
        this.memory = memory;
        this.store = store;
        this.open = new Map();  // fd -> {folder, path, dir} or {folder, path, file: {data, size}, at, append}
        this.nextFd = 5;
        this.drafts =
            new Map();  // /data files that the game writes, until renamed into place: name -> {data, size}
        this.streams = {1: {decoder: new TextDecoder(), line: ''}, 2: {decoder: new TextDecoder(), line: ''}};
        this.warned = new Set();
    }

    // The import object, with every WASI function that `module` imports: those not served answer ENOSYS.
    // WASI's names hold an underscore, the shim's own helpers none.
    imports(module) {
        const served = {};
        for (const name of Object.getOwnPropertyNames(Wasi.prototype)) {
            if (name.includes('_')) served[name] = this[name].bind(this);
        }
        for (const {module: from, name} of WebAssembly.Module.imports(module)) {
            if (from !== 'wasi_snapshot_preview1' || served[name]) continue;
            served[name] = () => {
                if (!this.warned.has(name)) console.warn(`WASI function not provided: ${name}`);
                this.warned.add(name);
                return errno.nosys;
            };
        }
        return served;
    }

    // Arguments, environment and the end.

    args_sizes_get(countOut, bytesOut) { return this.putZeros(countOut, bytesOut); }
    args_get() { return errno.success; }
    environ_sizes_get(countOut, bytesOut) { return this.putZeros(countOut, bytesOut); }
    environ_get() { return errno.success; }
    proc_exit(code) { throw new ExitStatus(code); }

    putZeros(...pointers) {
        for (const pointer of pointers) this.memory.view.setUint32(pointer, 0, true);
        return errno.success;
    }

    // Time in nanoseconds, and chance.

    clock_time_get(id, precision, timeOut) {
        const milliseconds = id === 0 ? performance.timeOrigin + performance.now() : performance.now();
        this.memory.view.setBigUint64(timeOut, BigInt(Math.round(milliseconds * 1e6)), true);
        return errno.success;
    }

    random_get(pointer, length) {
        for (let at = 0; at < length; at += 65536) {  // getRandomValues fills at most 64 KiB at a time
            crypto.getRandomValues(this.memory.slice(pointer + at, Math.min(65536, length - at)));
        }
        return errno.success;
    }

    // The two folders.

    fd_prestat_get(fd, out) {
        if (!folders[fd]) return errno.badf;
        this.memory.view.setUint8(out, 0);  // a directory
        this.memory.view.setUint32(out + 4, encoder.encode(folders[fd]).length, true);
        return errno.success;
    }

    fd_prestat_dir_name(fd, pointer, length) {
        if (!folders[fd]) return errno.badf;
        this.memory.writeString(folders[fd], pointer, length);
        return errno.success;
    }

    // The folder and path that (fd, path) names, or an errno.
    locate(fd, pointer, length) {
        const dir = folders[fd] ? {folder: fd, path: '', dir: true} : this.open.get(fd);
        if (!dir) return {error: errno.badf};
        if (!('dir' in dir)) return {error: errno.notdir};
        const path = join(dir.path, this.memory.string(pointer, length));
        return path === null ? {error: errno.notcapable} : {folder: dir.folder, path};
    }

    // 'file', 'dir' or null.
    kind(folder, path) {
        if (folder === gameFd) return this.store.kind(path);
        if (path === '') return 'dir';
        return this.dataFile(path) ? 'file' : null;
    }

    dataFile(name) {
        if (this.drafts.has(name)) return this.drafts.get(name);
        const stored = localStorage.getItem(storageKey(name));
        if (stored === null) return null;
        const data = encoder.encode(stored);
        return {data, size: data.length};
    }

    path_open(fd, lookupFlags, pointer, length, openFlags, rightsBase, rightsInheriting, fdFlags, fdOut) {
        const {folder, path, error} = this.locate(fd, pointer, length);
        if (error) return error;
        const kind = this.kind(folder, path);
        const writing =
            (rightsBase & rightFdWrite) !== 0n || (openFlags & (oflags.creat | oflags.trunc)) !== 0;
        let entry;
        if (kind === 'dir') {
            if (writing) return errno.isdir;
            entry = {folder, path, dir: true};
        } else if (openFlags & oflags.directory) {
            return kind ? errno.notdir : errno.noent;
        } else if (folder === gameFd) {
            if (writing) return errno.rofs;
            const data = kind && this.store.read(path);
            if (!data) return errno.noent;
            entry = {folder, path, file: {data, size: data.length}, at: 0};
        } else {
            if (kind && openFlags & oflags.excl) return errno.exist;
            if (!kind && !(openFlags & oflags.creat)) return errno.noent;
            if (path.includes('/')) return errno.noent;  // /data holds no folders
            const empty = !kind || openFlags & oflags.trunc;
            const file = empty ? {data: new Uint8Array(256), size: 0} : this.dataFile(path);
            if (writing) this.drafts.set(path, file);
            entry = {folder, path, file, at: 0, append: (fdFlags & fdflagAppend) !== 0};
        }
        const opened = this.nextFd++;
        this.open.set(opened, entry);
        this.memory.view.setUint32(fdOut, opened, true);
        return errno.success;
    }

    fd_close(fd) {
        if (folders[fd] || fd <= 2) return errno.success;
        return this.open.delete(fd) ? errno.success : errno.badf;
    }

    // What `fd` is open on: a file type, or 0 for nothing.
    typeOf(fd) {
        if (fd <= 2) return filetype.characterDevice;
        if (folders[fd] || this.open.get(fd)?.dir) return filetype.directory;
        return this.open.has(fd) ? filetype.regularFile : 0;
    }

    fd_fdstat_get(fd, out) {
        const type = this.typeOf(fd);
        if (!type) return errno.badf;
        const view = this.memory.view;
        view.setUint8(out, type);
        view.setUint16(out + 2, this.open.get(fd)?.append ? fdflagAppend : 0, true);
        view.setBigUint64(out + 8, fd <= 2 ? stdioRights : allRights, true);
        view.setBigUint64(out + 16, fd <= 2 ? 0n : allRights, true);
        return errno.success;
    }

    fd_fdstat_set_flags() { return errno.success; }
    fd_sync() { return errno.success; }
    fd_datasync() { return errno.success; }

    putFilestat(out, type, size) {
        const view = this.memory.view;
        for (let at = 0; at < 64; at += 8) view.setBigUint64(out + at, 0n, true);
        view.setUint8(out + 16, type);
        view.setBigUint64(out + 24, 1n, true);  // one link
        view.setBigUint64(out + 32, BigInt(size), true);
        return errno.success;
    }

    fd_filestat_get(fd, out) {
        const type = this.typeOf(fd);
        if (!type) return errno.badf;
        return this.putFilestat(out, type, type === filetype.regularFile ? this.open.get(fd).file.size : 0);
    }

    path_filestat_get(fd, lookupFlags, pointer, length, out) {
        const {folder, path, error} = this.locate(fd, pointer, length);
        if (error) return error;
        const kind = this.kind(folder, path);
        if (!kind) return errno.noent;
        if (kind === 'dir') return this.putFilestat(out, filetype.directory, 0);
        const size = folder === gameFd ? this.store.size(path) : this.dataFile(path).size;
        return this.putFilestat(out, filetype.regularFile, size);
    }

    // Reading, writing and seeking.

    fd_read(fd, iovecs, count, readOut) {
        const entry = this.open.get(fd);
        if (fd === 0) return this.putZeros(readOut);
        if (!entry?.file) return entry ? errno.isdir : errno.badf;
        const {data, size} = entry.file;
        let read = 0;
        for (let i = 0; i < count && entry.at < size; i++) {
            const pointer = this.memory.view.getUint32(iovecs + 8 * i, true);
            const length = this.memory.view.getUint32(iovecs + 8 * i + 4, true);
            const piece = data.subarray(entry.at, Math.min(size, entry.at + length));
            this.memory.bytes.set(piece, pointer);
            entry.at += piece.length;
            read += piece.length;
        }
        this.memory.view.setUint32(readOut, read, true);
        return errno.success;
    }

    fd_write(fd, iovecs, count, writtenOut) {
        const entry = this.open.get(fd);
        if (!this.streams[fd] && !entry?.file) return entry ? errno.isdir : errno.badf;
        if (entry?.folder === gameFd) return errno.badf;
        let written = 0;
        for (let i = 0; i < count; i++) {
            const pointer = this.memory.view.getUint32(iovecs + 8 * i, true);
            const length = this.memory.view.getUint32(iovecs + 8 * i + 4, true);
            const bytes = this.memory.slice(pointer, length);
            this.streams[fd] ? this.print(this.streams[fd], fd === 1 ? console.log : console.warn, bytes) :
                               this.writeFile(entry, bytes);
            written += length;
        }
        this.memory.view.setUint32(writtenOut, written, true);
        return errno.success;
    }

    // Standard output and error reach the console a whole line at a time.
    print(stream, show, bytes) {
        const lines = (stream.line + stream.decoder.decode(bytes, {stream: true})).split('\n');
        stream.line = lines.pop();
        for (const line of lines) show(line);
    }

    writeFile(entry, bytes) {
        const file = entry.file;
        if (entry.append) entry.at = file.size;
        const end = entry.at + bytes.length;
        if (end > file.data.length) {
            const grown = new Uint8Array(Math.max(end, 2 * file.data.length));
            grown.set(file.data.subarray(0, file.size));
            file.data = grown;
        }
        file.data.set(bytes, entry.at);
        entry.at = end;
        file.size = Math.max(file.size, end);
    }

    fd_seek(fd, offset, whence, positionOut) {
        const entry = this.open.get(fd);
        if (fd <= 2) return errno.spipe;
        if (!entry?.file) return entry ? errno.isdir : errno.badf;
        const position = [0, entry.at, entry.file.size][whence] + Number(offset);
        if (!(position >= 0)) return errno.inval;  // also for an unknown `whence`
        entry.at = position;
        this.memory.view.setBigUint64(positionOut, BigInt(position), true);
        return errno.success;
    }

    // Renaming and removing, in /data alone. A rename into place is what reaches localStorage, in one
    // setItem, so a stored file is never half written.

    path_rename(fd, fromPointer, fromLength, toFd, toPointer, toLength) {
        const from = this.locate(fd, fromPointer, fromLength);
        const to = this.locate(toFd, toPointer, toLength);
        if (from.error || to.error) return from.error || to.error;
        if (from.folder === gameFd || to.folder === gameFd) return errno.rofs;
        const file = this.dataFile(from.path);
        if (!file) return errno.noent;
        try {
            localStorage.setItem(storageKey(to.path), decoder.decode(file.data.subarray(0, file.size)));
            localStorage.removeItem(storageKey(from.path));
        } catch (error) {  // full, or refused in a private window
            console.warn(`cannot keep ${to.path}: ${error.message}`);
            return errno.io;
        }
        this.drafts.delete(to.path);
        this.drafts.delete(from.path);
        return errno.success;
    }

    // The two folders are all there are; the game makes sure of its own before it saves.
    path_create_directory(fd, pointer, length) {
        const {folder, path, error} = this.locate(fd, pointer, length);
        if (error) return error;
        return this.kind(folder, path) ? errno.exist : errno.notcapable;
    }

    path_unlink_file(fd, pointer, length) {
        const {folder, path, error} = this.locate(fd, pointer, length);
        if (error) return error;
        if (folder === gameFd) return errno.rofs;
        const kind = this.kind(folder, path);
        if (kind !== 'file') return kind ? errno.isdir : errno.noent;
        this.drafts.delete(path);
        localStorage.removeItem(storageKey(path));
        return errno.success;
    }
}
