// What the browsers that a benchmark launched take of the processors, from /proc.

import {execFileSync} from "node:child_process";
import fs from "node:fs";
import {setTimeout as sleep} from "node:timers/promises";

const kTicks = Number(execFileSync("getconf", ["CLK_TCK"], {encoding: "utf8"}));

// The processor time of this process's descendants, such as the browsers it launched, by process id, in seconds.
function descendantTimes() {
    const parents = new Map();
    const times = new Map();
    for (const pid of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
        let stat;
        try {
            stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
        } catch {
            continue;  // it ended meanwhile
        }
        const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");  // from the state on
        parents.set(pid, fields[1]);
        times.set(pid, (Number(fields[11]) + Number(fields[12])) / kTicks);  // user and system time
    }
    const isOurs = (pid) => {
        for (let at = parents.get(pid); at && at !== "0"; at = parents.get(at)) {
            if (at === String(process.pid)) return true;
        }
        return false;
    };
    return new Map([...times].filter(([pid]) => isOurs(pid)));
}

// What the browsers that this process launched take of the processors over the next `seconds`, in cores: one
// busy processor is 1. A process that starts or ends meanwhile counts for its part. Measure one page at a time.
export async function cores(seconds) {
    const before = descendantTimes();
    const start = performance.now();
    await sleep(seconds * 1000);
    const elapsed = (performance.now() - start) / 1000;
    let busy = 0;
    for (const [pid, time] of descendantTimes()) busy += time - (before.get(pid) ?? 0);
    return busy / elapsed;
}
