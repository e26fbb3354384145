#include "platform/core/stop_signals.h"

#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

volatile std::sig_atomic_t pendingSignal = 0;

// _Exit is safe in a signal handler; the close-down, which is not, is what the first signal asked
// for and did not get.
extern "C" void NoteStopSignal(int signal) {
  if (pendingSignal != 0) std::_Exit(128 + signal);
  pendingSignal = signal;
}

// A signal that whoever started the game chose to ignore (nohup, a background job) stays
// ignored.
void Catch(int signal) {
  if (std::signal(signal, NoteStopSignal) == SIG_IGN) std::signal(signal, SIG_IGN);
}

}  // namespace

void CatchStopSignals() {
#ifdef SIGHUP
  Catch(SIGHUP);
#endif
  Catch(SIGINT);
  Catch(SIGTERM);
}

int PendingStopSignal() { return pendingSignal; }

}  // namespace platform
