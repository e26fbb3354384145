# shellcheck shell=bash
# Sourced by every script that needs an X server of its own (bench/compare.sh, bench/pacing.sh,
# tools/screenshot.sh, tools/windows/wine-session.sh, tools/bare-machine-test.sh). Defines
#   start_private_xvfb [WIDTHxHEIGHT]      (default 800x600, 24 bits per pixel)
# which starts Xvfb on a display number it picks itself among the free ones, exports DISPLAY for
# it, and leaves the server's process id in $xvfb for the caller to end. Xvfb writes the number
# (-displayfd) once it accepts connections, so nothing has to poll it. Without -noreset the
# server resets whenever its last client leaves (between two runs, or after a poll), and a
# program that connects meanwhile fails.
start_private_xvfb() {
  local size=${1:-800x600} work number=""
  work=$(mktemp -d)
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
    3>"$work/display" >"$work/log" 2>&1 &
  xvfb=$!
  read -r -t 20 number <"$work/display" || true
  if [ -z "$number" ]; then
    kill "$xvfb" 2>/dev/null || true
    cat "$work/log" >&2
    rm -rf "$work"
    echo "$(basename "$0"): Xvfb did not start" >&2
    return 1
  fi
  rm -rf "$work"
  export DISPLAY=":$number"
}
