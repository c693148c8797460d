#!/usr/bin/env bash
# Runs a program with Orca listening, in a world of its own: a virtual X
# display with a window manager, a D-Bus session with the accessibility bus,
# and Orca writing everything it says to its debug log. The program may type
# on the display with xdotool. The program finds the
# log in ORCA_LOG; VERTISO_ORCA_LOG_COPY, if set, names where to keep a copy.
# Exits 77 (skipped) when any of these is not installed.
set -euo pipefail

for tool in Xvfb openbox dbus-run-session orca xdotool; do
  command -v "$tool" >/dev/null || { echo "not installed: $tool" >&2; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "not installed: at-spi2-core" >&2; exit 77; }

here=$(cd "$(dirname "$0")" && pwd)
# Orca's own Python, whatever python3 comes first on the PATH.
python=$(sed -n '1s/^#! *//p' "$(command -v orca)")
world=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$world"
}
trap finish EXIT

# A display number no one else uses, chosen by Xvfb itself.
exec 3>"$world/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$world/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$world/display" ] && break; sleep 0.05; done
[ -s "$world/display" ] || { echo "Xvfb did not start" >&2; cat "$world/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$world/display")"

# Orca keeps its settings in the home directory: a fresh one, its defaults.
export HOME="$world/home" XDG_RUNTIME_DIR="$world/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export ORCA_LOG="$world/orca.log"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Built with AddressSanitizer: the X keyboard library that Qt's X platform
# uses copies names with strndup() from buffers that hold no final zero,
# which strict string checks report as an overflow; the later setting wins.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi

openbox >"$world/openbox.log" 2>&1 &
pids+=($!)

# Inside the session: the accessibility bus, Orca, then the program. Orca
# does not always end on TERM: it has five seconds, then is killed.
status=0
dbus-run-session -- bash -c '
  stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    kill -KILL "$1" 2>/dev/null || true
  }
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$0/bus.log" 2>&1 &
  bus=$!
  $1 "$2" --debug-file="$ORCA_LOG" >"$0/orca.out" 2>&1 &
  orca=$!
  shift 2
  status=0
  "$@" || status=$?
  stop "$orca"
  stop "$bus"
  wait
  exit "$status"
' "$world" "$python" "$here/start_orca.py" "$@" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
  echo "--- all that Orca said" >&2
  grep -a "SPEECH OUTPUT\|bad content" "$ORCA_LOG" >&2 || true
fi
if [ -n "${VERTISO_ORCA_LOG_COPY:-}" ]; then cp "$ORCA_LOG" "$VERTISO_ORCA_LOG_COPY"; fi
exit "$status"
