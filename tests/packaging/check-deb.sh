#!/usr/bin/env bash
# Makes the Debian package of a built tree with CPack, in a scratch folder,
# and checks it: its control fields, its dependencies (computed from the
# binary, and satisfied on this machine), its file list, and then the files
# themselves once unpacked into a scratch root, the manual page rendered.
#
# A build configured for another prefix than /usr cannot make a correct
# package: there the check is that cpack refuses, saying why, and the test
# then reports itself skipped (exit code 77) with that reason.
#
# Usage: check-deb.sh BUILD_DIR CPACK PROGRAM VERSION SCRATCH PREFIX
#   BUILD_DIR  the configured and built tree (holds CPackConfig.cmake)
#   CPACK      the cpack to run
#   PROGRAM    the built vertiso, which must exist before packing
#   VERSION    the project's version, expected in the package's Version
#   SCRATCH    a folder of its own, emptied first and left for inspection
#   PREFIX     the build's CMAKE_INSTALL_PREFIX
set -euo pipefail
if [ $# -ne 6 ]; then
  echo "usage: $0 BUILD_DIR CPACK PROGRAM VERSION SCRATCH PREFIX" >&2
  exit 2
fi
build=$1 cpack=$2 program=$3 version=$4 scratch=$5 prefix=$6
skipped=77

app_id=fr.vertiso.vertiso
help_file=/usr/share/VERTISO/VERTISO.HLP
manual=usr/share/man/man6/vertiso.6.gz
icon_sizes=(16 22 24 32 48 64 128 256)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

[ -x "$program" ] || { echo "FAIL: $program is not built"; exit 1; }
for tool in dpkg-deb dpkg-query dpkg-shlibdeps file desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/packages, test:)"; exit 1; }
done

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"
if [ "$prefix" != /usr ]; then
  if "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" \
       >"$scratch/cpack.log" 2>&1; then
    echo "FAIL: cpack made a Debian package of a build for $prefix, whose program looks for its help there"
    exit 1
  fi
  if ! grep -qF -- "-DCMAKE_INSTALL_PREFIX=/usr" "$scratch/cpack.log"; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack refused the package without naming the prefix it needs"
    exit 1
  fi
  echo "SKIPPED: this build's prefix is $prefix; only a build configured with" \
       "-DCMAKE_INSTALL_PREFIX=/usr makes the Debian package (cpack refuses the others, as it should)"
  exit $skipped
fi
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" \
       >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
shopt -s nullglob
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL: cpack made ${#debs[@]} .deb files in $scratch/out, not one"
  exit 1
fi
deb=${debs[0]}
echo "package: $deb"

# --- Control fields -----------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
dpkg-deb --field "$deb"
[ "$(field Package)" = vertiso ] || fail "Package is '$(field Package)', not vertiso"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)', not $version-1"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)', not education"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the Description has no long text"

# Depends: what dpkg-shlibdeps found in the binary, plus the fonts.
depends=$(field Depends)
grep -Eq '(^|, )libqt6widgets6 \(>= [^)]+\)' <<<"$depends" ||
  fail "Depends has no versioned libqt6widgets6: were the libraries computed?"
depended=$(tr ',|' '\n' <<<"$depends" | awk '{ print $1 }')
for package in libc6 libstdc++6 fonts-liberation; do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package"
done

# Every clause must be met on this machine, where the program was built and
# linked: this catches a wrong package name or an impossible version.
alternative_met() {  # alternative_met "name [(op version)]"
  local name op wanted installed
  read -r name op wanted <<<"${1//[()]/}"
  installed=$(dpkg-query --show --showformat='${db:Status-Abbrev} ${Version}\n' "$name" \
                2>/dev/null | awk '$1 == "ii" && !found { print $2; found = 1 }')
  [ -n "$installed" ] || return 1
  [ -z "$op" ] || dpkg --compare-versions "$installed" "$op" "$wanted"
}
IFS=',' read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
  met=no
  IFS='|' read -ra alternatives <<<"$clause"
  for alternative in "${alternatives[@]}"; do
    if alternative_met "$alternative"; then met=yes; break; fi
  done
  [ $met = yes ] || fail "Depends clause '${clause# }' is not met on this machine"
done

# --- File list ----------------------------------------------------------------
dpkg-deb --contents "$deb" >"$scratch/contents"
awk '{ print $6 }' "$scratch/contents" >"$scratch/files"
expected=(
  ./usr/bin/vertiso
  ".$help_file"
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  ./usr/share/doc/vertiso/copyright
  ./usr/share/doc/vertiso/changelog.Debian.gz
  "./$manual"
)
for size in "${icon_sizes[@]}"; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" "$scratch/files" || fail "the package lacks $file"
done
outside=$(grep -vxF './' "$scratch/files" | grep -v '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
development=$(grep -E '/include/|\.a$|\.cmake$|/pkgconfig/' "$scratch/files" || true)
[ -z "$development" ] || fail "development files in the package: $development"
not_root=$(awk '$2 != "root/root" { print $6 }' "$scratch/contents")
[ -z "$not_root" ] || fail "not owned by root/root: $not_root"
grep -Eq '^-rwxr-xr-x .* \./usr/bin/vertiso$' "$scratch/contents" ||
  fail "usr/bin/vertiso is not -rwxr-xr-x"

# --- The unpacked files -------------------------------------------------------
root=$scratch/root
dpkg-deb --extract "$deb" "$root"

[ -s "$root$help_file" ] || fail "the help file is empty"
# The program looks for its help at a path compiled in from the install
# prefix: it must name the packaged path (as 8-bit text or as UTF-16, which
# dropping the NUL bytes turns into the same bytes).
tr -d '\000' <"$root/usr/bin/vertiso" >"$scratch/program-text"
if ! grep -qaF "$help_file" "$scratch/program-text"; then
  fail "usr/bin/vertiso does not name $help_file: configure the build with -DCMAKE_INSTALL_PREFIX=/usr"
fi

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
# desktop-file-validate exits 0 on warnings and hints: any output fails.
if ! validation=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$validation" ]; then
  fail "desktop-file-validate: $validation"
fi
# validate-tree also follows the metainfo to its desktop entry; --strict
# leaves the exit code at 0 on pedantic hints, hence the look at the output.
if ! validation=$(appstreamcli validate-tree --no-net --pedantic --strict "$root" 2>&1) ||
   grep -Eq '^ *[EWIP]: ' <<<"$validation"; then
  fail "appstreamcli validate-tree: $validation"
fi

# The entry itself and each of its actions.
while read -r exec_name; do
  [ -x "$root/usr/bin/$exec_name" ] || fail "the desktop entry runs '$exec_name', not in usr/bin"
done < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] ||
  fail "the desktop entry's icon '$icon_name' is not in the package"
grep -qF '<binary>vertiso</binary>' "$metainfo" || fail "the metainfo does not provide vertiso"
changelog=$(gzip -dc "$root/usr/share/doc/vertiso/changelog.Debian.gz" | head -n 1)
[[ $changelog == "vertiso ($version-1) "* ]] ||
  fail "the Debian changelog starts with '$changelog', not version $version-1"
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the metainfo's latest release is '$release', not $version"

# The manual page: `man` renders it without a warning (as lintian asks),
# under its name, for this version, naming the help where the package puts it.
if [ -f "$root/$manual" ]; then
  if ! rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/$manual" 2>"$scratch/man-warnings"); then
    fail "man -l could not render $manual"
  fi
  [ ! -s "$scratch/man-warnings" ] || fail "man -l warns about $manual: $(cat "$scratch/man-warnings")"
  grep -q '^VERTISO(6) ' <<<"$rendered" || fail "the manual page is not VERTISO(6): $(head -n 1 <<<"$rendered")"
  grep -qF "VERTISO $version" <<<"$rendered" || fail "the manual page does not say version $version"
  grep -qF "$help_file" <<<"$rendered" || fail "the manual page does not name $help_file"
  for heading in NOM SYNOPSIS DESCRIPTION OPTIONS FICHIERS; do
    grep -qx "$heading" <<<"$rendered" || fail "the manual page has no $heading"
  done
fi

for size in "${icon_sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$png" ] || continue
  # PNG: 8 bytes of signature, then the IHDR chunk with width and height.
  read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w3 << 24) | (w2 << 16) | (w1 << 8) | w0))
  height=$(((h3 << 24) | (h2 << 16) | (h1 << 8) | h0))
  if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
    fail "the ${size}x${size} icon is ${width}x${height}"
  fi
done

if [ $failures -ne 0 ]; then
  echo "check-deb: $failures checks failed"
  exit 1
fi
echo "check-deb: the package is sound"
