// Presses the Right arrow on the X server named by DISPLAY, through XTEST, as bench/latency.sh
// needs it: PRESSES times, each after a pause of a random length (so that the presses fall at
// every moment of a refresh alike), held for HOLD_MS and released. For each press it prints
// one line, the monotonic clock in nanoseconds when the server had taken the press (the
// XSync after it returned: the key event is then on its way to the focused window's client)
// and when it had taken the release.
// Usage: key_presser PRESSES HOLD_MS MIN_PAUSE_MS MAX_PAUSE_MS
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace {

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long long Stamp(Display* display, unsigned keycode, bool down) {
  XTestFakeKeyEvent(display, keycode, down ? True : False, CurrentTime);
  XSync(display, False);
  return MonotonicNanoseconds();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s PRESSES HOLD_MS MIN_PAUSE_MS MAX_PAUSE_MS\n", argv[0]);
    return 2;
  }
  const int presses = std::atoi(argv[1]);
  const std::chrono::milliseconds hold(std::atoi(argv[2]));
  std::uniform_int_distribution<long> pauseMicroseconds(std::atol(argv[3]) * 1000,
                                                        std::atol(argv[4]) * 1000);
  Display* display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "%s: no X server with XTEST\n", argv[0]);
    return 1;
  }
  const unsigned right = XKeysymToKeycode(display, XK_Right);
  std::mt19937_64 random(std::random_device{}());
  for (int i = 0; i < presses; ++i) {
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
    const long long pressed = Stamp(display, right, true);
    std::this_thread::sleep_for(hold);
    const long long released = Stamp(display, right, false);
    std::printf("%lld %lld\n", pressed, released);
  }
  XCloseDisplay(display);
}
