// The game's pace in the page, as the tests see it: one pass per animation frame where the
// browser hands frames out 60 times a second or fewer, and one pass per 1/60 s beat where it hands
// them out faster (WebKitGTK's frames come from a timer, about 62.5 a second on an idle machine
// here), never two passes in one frame.
import assert from 'node:assert/strict';

// `passes` taken while a key was held over `frames` animation frames and `seconds`, give or take
// the frames the key went down and up in, and `slack` passes fewer.
export function assertPassesOverFrames(passes, frames, seconds, what = 'passes', slack = 1) {
  const beats = Math.min(frames, 60 * seconds);
  assert.ok(passes <= frames + 1 && passes >= beats - slack,
    `${passes} ${what} in ${frames} frames over ${seconds.toFixed(3)} s`);
}

// The `frames` over `seconds` that the game took for `passes`.
export function assertFramesForPasses(frames, seconds, passes) {
  const framesPerBeat = Math.max(1, frames / seconds / 60);
  assert.ok(frames >= passes - 2 && frames <= passes * framesPerBeat + 3,
    `${passes} passes, ${frames} frames in ${seconds.toFixed(2)} s`);
}
