// The game's pace in the page, as the tests see it: one pass per animation frame where the
// browser hands frames out 60 times a second or fewer, and one pass per 1/60 s beat where it hands
// them out faster (WebKitGTK's frames come from a timer, about 62.5 a second on an idle machine
// here), never two passes in one frame.
import assert from 'node:assert/strict';

import { engine } from './browsers.mjs';

// The share of passes that WebKitGTK's busy frame timer may cost (below).
const busyTimerShare = engine === 'webkit' ? 0.1 : 0;

// `passes` taken while a key was held over the span `framesBetween` gives (its animation frames,
// seconds and late beats), give or take the frames the key went down and up in, and `slack`
// passes fewer. A beat that went by with no frame of its own is lost, never made up. WebKitGTK
// hands out its frames from a timer, about 62.5 a second, that runs late on a busy machine: the
// beat, kept on that rate, then leaves a few more frames without a pass, up to a tenth (a run
// here with a core kept busy: 206 passes in 215 frames, over 222 beats).
export function assertPassesOverFrames(passes, span, what = 'passes', slack = 1) {
  const { frames, seconds, lateBeats } = span;
  const beats = Math.min(frames, 60 * seconds - lateBeats);
  const least = beats - slack - beats * busyTimerShare;
  assert.ok(passes <= frames + 1 && passes >= least,
    `${passes} ${what} in ${frames} frames over ${seconds.toFixed(3)} s, ${lateBeats} beats ` +
    'without a frame');
}

// The `frames` over `seconds` that the game took for `passes`: never fewer than one a pass, and
// no more than the frames the beats of those passes had, but for WebKit's busy timer as above.
export function assertFramesForPasses(frames, seconds, passes) {
  const framesPerBeat = Math.max(1, frames / seconds / 60) * (1 + busyTimerShare);
  assert.ok(frames >= passes - 2 && frames <= passes * framesPerBeat + 3,
    `${passes} passes, ${frames} frames in ${seconds.toFixed(2)} s`);
}
