# Sourced by the measurements (compare.sh, pacing.sh): starts a private Xvfb screen of
# 800 × 600 on the first free display number, exports DISPLAY for it and SDL_VIDEODRIVER=x11,
# waits until it answers, and leaves the server's process id in $xvfb for the caller to end.
display=100
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display" SDL_VIDEODRIVER=x11
# Without -noreset the server resets whenever its last client leaves (between two runs, or after
# a poll), and a program that connects meanwhile fails; SDL would then try its other video
# drivers and show no window at all, so it is told to use X11 only.
Xvfb "$DISPLAY" -screen 0 800x600x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
  kill "$xvfb" 2>/dev/null || true
  echo "$(basename "$0"): Xvfb did not start" >&2
  exit 1
fi
