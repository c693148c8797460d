#!/usr/bin/env bash
# Runs a program on a virtual X display with a D-Bus session and its
# accessibility bus, so that Qt's accessibility is on as a screen reader
# would have it, and the program sees every notice the window makes (the
# offscreen platform has no accessibility at all). Exits 77 (skipped) when
# any of these is not installed.
set -euo pipefail
for tool in xvfb-run dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "not installed: $tool" >&2; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "not installed: at-spi2-core" >&2; exit 77; }

world=$(mktemp -d)
trap 'rm -rf "$world"' EXIT
export HOME="$world" XDG_RUNTIME_DIR="$world/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Built with AddressSanitizer: the X keyboard library that Qt's X platform
# uses copies names with strndup() from buffers that hold no final zero,
# which strict string checks report as an overflow; the later setting wins.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus=$!
  status=0
  xvfb-run -a "$@" || status=$?
  kill "$bus" 2>/dev/null || true
  wait
  exit "$status"
' bash "$@" 2> >(grep -v "Failed to set fd limit" >&2)
