// The processor time a browser has used so far: of its first process and all that process's
// descendants (renderers, the GPU process, utilities), read from /proc, so that work a browser
// hands to another of its processes is counted too.
import fs from 'node:fs';

const ticksPerSecond = 100;  // Linux's USER_HZ, in which /proc counts

// Processor time (ms) of the process `pid` and all its descendants.
export function processTreeMs(pid) {
  const children = new Map();
  const times = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;  // ended meanwhile
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
    times.set(Number(entry), Number(fields[11]) + Number(fields[12]));  // utime + stime
  }
  let ticks = 0;
  for (const queue = [pid]; queue.length;) {
    const next = queue.pop();
    ticks += times.get(next) ?? 0;
    queue.push(...(children.get(next) ?? []));
  }
  return (ticks * 1000) / ticksPerSecond;
}
