#!/usr/bin/env bash
# Checks that `vertiso --help` and the manual page name the same options, and
# that `vertiso --version` says the manual page's version.
#
# An option is a word after two dashes (--mesures, --sans-glisser), with its
# value when that is a word of its own in small letters (--temps=libre); a
# value in capitals stands for what the teacher chooses (--temps=N, read as
# --temps). In the manual page, only the OPTIONS section counts.
#
# Usage: check-manual-options.sh PROGRAM MANUAL
#   PROGRAM  the built vertiso
#   MANUAL   its manual page, troff, gzipped or not (build/.../packaging/vertiso.6)
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM MANUAL" >&2
  exit 2
fi
program=$1 manual=$2

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

options_in() {  # options_in TEXT: each option once, sorted
  grep -oE -- '--[a-z][a-z0-9-]*(=[a-z]+\b)?' <<<"$1" | LC_ALL=C sort -u || true
}

# Asked with no display of its own, and stopped if it opened a window instead.
run() {  # run OPTION: its standard output; fails unless it ended at once with 0
  QT_QPA_PLATFORM=offscreen timeout 20 "$program" "$1" </dev/null
}

[ -x "$program" ] || { echo "FAIL: $program is not built"; exit 1; }
command -v man >/dev/null || { echo "FAIL: man is missing (tools/packages, test:)"; exit 1; }

rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$manual")
options_section=$(awk '/^[^ ]/ { within = ($0 == "OPTIONS") } within' <<<"$rendered")
[ -n "$options_section" ] || { echo "FAIL: $manual has no OPTIONS section"; exit 1; }
in_manual=$(options_in "$options_section")

if ! help=$(run --help); then
  fail "$program --help did not end with 0"
fi
in_help=$(options_in "$help")
[ -n "$in_help" ] || fail "$program --help names no option"

only_in_help=$(LC_ALL=C comm -23 <(echo "$in_help") <(echo "$in_manual"))
only_in_manual=$(LC_ALL=C comm -13 <(echo "$in_help") <(echo "$in_manual"))
[ -z "$only_in_help" ] || fail "in --help, not in the manual page: $(echo $only_in_help)"
[ -z "$only_in_manual" ] || fail "in the manual page, not in --help: $(echo $only_in_manual)"

# The manual page's footer: "VERTISO 1.0.0   date   VERTISO(6)".
version=$(tail -n 1 <<<"$rendered" | grep -oE 'VERTISO [0-9][0-9.]*' | cut -d' ' -f2 || true)
[ -n "$version" ] || fail "the manual page's footer gives no version"
if ! said=$(run --version); then
  fail "$program --version did not end with 0"
elif [ -n "$version" ] && ! grep -qF "$version" <<<"$said"; then
  fail "$program --version says '$said', not the manual page's $version"
fi

if [ $failures -ne 0 ]; then
  echo "check-manual-options: $failures checks failed"
  exit 1
fi
echo "check-manual-options: --help and the manual page name the same options:" $in_help
