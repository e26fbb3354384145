#pragma once
// Ctrl+C, kill and a closed terminal must still end the game through its close-down, so that the
// desktop gets its display mode back. SDL's own handlers would turn these signals into quit
// requests, which the game ignores; ours only note the signal, and the next flip acts on it.
// A second signal before the first has ended the game (stuck in a present, or in the close-down
// itself) ends the process at once, with 128 + the second signal's number.

namespace platform {

void CatchStopSignals();
// The signal that asked the game to stop, or 0.
int PendingStopSignal();

}  // namespace platform
