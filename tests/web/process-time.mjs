// The processor time of a browser, read from /proc: the process and all its descendants, whose
// drawing, compositing and pages run in processes of their own, each told by the kind Chromium
// gives it on its command line (--type=gpu-process, renderer, …; none for the browser itself).
import fs from 'node:fs';

const ticksPerSecond = 100;

function readOrNull(file) {
  try {
    return fs.readFileSync(file, 'utf8');
  } catch {
    return null;  // ended meanwhile
  }
}

// Processor time (ms, user and system) of the process `pid` and each of its descendants, by
// kind: { browser: …, 'gpu-process': …, renderer: …, … }.
export function processTreeMsByKind(pid) {
  const children = new Map();
  const times = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = readOrNull(`/proc/${entry}/stat`);
    if (stat === null) continue;
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
    times.set(Number(entry), Number(fields[11]) + Number(fields[12]));  // utime + stime
  }
  const byKind = {};
  for (const queue = [pid]; queue.length;) {
    const next = queue.pop();
    const commandLine = readOrNull(`/proc/${next}/cmdline`) ?? '';
    const kind = /--type=([^\s\0]+)/.exec(commandLine)?.[1] ?? 'browser';
    byKind[kind] = (byKind[kind] ?? 0) + ((times.get(next) ?? 0) * 1000) / ticksPerSecond;
    queue.push(...(children.get(next) ?? []));
  }
  return byKind;
}

// Processor time (ms) of the process `pid` and all its descendants.
export function processTreeMs(pid) {
  return Object.values(processTreeMsByKind(pid)).reduce((sum, ms) => sum + ms, 0);
}
