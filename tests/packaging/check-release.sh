#!/usr/bin/env bash
# Checks the files that tools/release leaves in dist/, used as a teacher and a
# school's IT use them: the checksums hold; the zip, unzipped into a folder of
# its own (a name with a space and an accent, as on a USB key), holds one
# folder whose index.html plays from file:// in Chromium (the browser tests'
# plays, pointed at that copy); the package unpacks into a scratch root with
# its manual page, which `man -l` renders, and lintian finds no error, nor
# any warning but those that only matter in Debian's own archive.
#
# Usage: check-release.sh DIST VERSION SCRATCH
#   DIST     the folder tools/release filled
#   VERSION  the project's version, expected in the files' names
#   SCRATCH  a folder of its own, emptied first and left for inspection
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 DIST VERSION SCRATCH" >&2
  exit 2
fi
dist=$(realpath "$1") version=$2 scratch=$(realpath -m "$3")
web_tests=$(cd "$(dirname "$0")/../../web" && pwd)

# A first upload to Debian closes the bug that announced it; a package made
# outside Debian has none to close.
lintian_allowed=(initial-upload-closes-no-bugs)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for tool in unzip dpkg-deb lintian man node sha256sum; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/packages, test:)"; exit 1; }
done
[ -d "$web_tests/node_modules" ] || { echo "FAIL: the browser tests' packages are missing: npm ci in web/"; exit 1; }

zip=vertiso-web-$version.zip
deb=vertiso_${version}-1_$(dpkg --print-architecture).deb
rm -rf "$scratch"
mkdir -p "$scratch"

# --- dist/ ----------------------------------------------------------------------
listed=$(cd "$dist" && ls -A | LC_ALL=C sort | tr '\n' ' ')
expected=$(printf '%s\n' SHA256SUMS "$zip" "$deb" | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "dist/ holds '$listed', not '$expected'"
[ -f "$dist/$zip" ] && [ -f "$dist/$deb" ] || { echo "FAIL: $zip or $deb is missing"; exit 1; }
summed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | LC_ALL=C sort | tr '\n' ' ')
[ "$summed" = "$(printf '%s\n' "$zip" "$deb" | LC_ALL=C sort | tr '\n' ' ')" ] ||
  fail "SHA256SUMS sums '$summed', not the zip and the package"
(cd "$dist" && sha256sum --check --strict --quiet SHA256SUMS) || fail "SHA256SUMS does not hold"

# --- The zip --------------------------------------------------------------------
usb="$scratch/Clé USB"
mkdir -p "$usb"
unzip -q "$dist/$zip" -d "$usb"
top=$(cd "$usb" && ls -A)
[ "$top" = "vertiso-web-$version" ] || fail "the zip gives '$top', not the one folder vertiso-web-$version"
folder="$usb/vertiso-web-$version"
for file in index.html help.js service_worker.js vertiso.webmanifest LISEZMOI.txt; do
  [ -s "$folder/$file" ] || fail "the zip lacks $file"
done
readme=$folder/LISEZMOI.txt
if [ -s "$readme" ]; then
  [ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "LISEZMOI.txt has no UTF-8 mark"
  iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null 2>&1 || fail "LISEZMOI.txt is not UTF-8"
  [ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] || fail "LISEZMOI.txt has lines not ended by CR LF"
  grep -qF "Version $version." "$readme" || fail "LISEZMOI.txt does not say version $version"
  grep -qF 'index.html' "$readme" || fail "LISEZMOI.txt does not say which file to open"
fi

# Plays the page of the unzipped copy from file://: TAP's summary must count
# plays passed and none failed (a name that matched no test would pass none).
play() {  # play FILE [NAME PATTERN]
  local log="$scratch/play-$(basename "$1" .js).log" passed failed
  (cd "$web_tests" && VERTISO_ENGINE=chromium VERTISO_WEB_FOLDER="$folder" \
     node --test --test-reporter=tap --test-timeout=180000 ${2:+--test-name-pattern="$2"} "tests/$1") \
    >"$log" 2>&1 || true
  passed=$(sed -n 's/^# pass //p' "$log")
  failed=$(sed -n 's/^# fail //p' "$log")
  if [ "${passed:-0}" -gt 0 ] && [ "${failed:-1}" -eq 0 ]; then
    echo "unzipped copy, $1: $passed passed"
  else
    cat "$log"
    fail "the unzipped copy's page did not play $1 (${passed:-0} passed, ${failed:-?} failed)"
  fi
}
play mouse_play.test.js
play offline.test.js '^from disk'

# --- The package ----------------------------------------------------------------
root=$scratch/root
dpkg-deb --extract "$dist/$deb" "$root"
[ "$(dpkg-deb --field "$dist/$deb" Version)" = "$version-1" ] || fail "the package's Version is not $version-1"
manual=$root/usr/share/man/man6/vertiso.6.gz
if [ -f "$manual" ]; then
  if ! rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>"$scratch/man-warnings") ||
     [ -s "$scratch/man-warnings" ]; then
    fail "man -l renders the manual page with trouble: $(cat "$scratch/man-warnings")"
  fi
  grep -qx OPTIONS <<<"$rendered" || fail "the rendered manual page has no OPTIONS"
else
  fail "the package has no usr/share/man/man6/vertiso.6.gz"
fi

# lintian exits 2 on an error, 1 when it could not look at the package.
status=0
lintian --fail-on error --display-info "$dist/$deb" >"$scratch/lintian.log" 2>&1 || status=$?
cat "$scratch/lintian.log"
case $status in
  0) ;;
  2) fail "lintian finds errors" ;;
  *) fail "lintian could not check the package (exit code $status)" ;;
esac
allowed=$(IFS='|'; echo "${lintian_allowed[*]}")
unexpected=$(grep '^W: ' "$scratch/lintian.log" | grep -Ev "^W: [^ ]+ (${allowed}) " || true)
[ -z "$unexpected" ] || fail "lintian warns: $unexpected"

if [ $failures -ne 0 ]; then
  echo "check-release: $failures checks failed"
  exit 1
fi
echo "check-release: the zip plays from file:// and the package is sound"
