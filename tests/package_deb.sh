#!/bin/sh
# Builds the .deb from a build tree, unpacks it and checks what a user's
# system would get: the program, its desktop files, its manual page and
# changelog, and dependencies that bring the system's Qt instead of an RPATH
# to somewhere else; then has lintian look the package over.
# Usage: package_deb.sh CPACK CPACK_CONFIG APP_ID VERSION
set -eu
cpack=$1
config=$2
app_id=$3
version=$4

for tool in dpkg-deb dpkg-parsechangelog readelf file lintian; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/torvela-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$cpack" -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack did not build the package" >&2
    exit 1
}
set -- "$work"/out/*.deb
if [ "$#" -ne 1 ] || [ ! -f "$1" ]; then
    cat "$work/cpack.log" >&2
    echo "FAIL: expected one .deb in $work/out, found: $*" >&2
    exit 1
fi
deb=$1
echo "package: $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = torvela ] || fail "Package is '$(field Package)', not torvela"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"

# Without the library scan the package would install on a system lacking Qt.
depends=$(field Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    printf '%s\n' "$depends" | tr ',' '\n' | grep -Eq "^ *$lib( |$)" ||
        fail "Depends lacks $lib"
done

bin=$root/usr/bin/torvela
if [ -f "$bin" ] && [ -x "$bin" ]; then
    dynamic=$(readelf -d "$bin") || fail "usr/bin/torvela is not an ELF program"
    if printf '%s\n' "$dynamic" | grep -Eq '\((RPATH|RUNPATH)\)'; then
        fail "usr/bin/torvela carries a search path: $(printf '%s\n' "$dynamic" | grep -E 'RPATH|RUNPATH')"
    fi
else
    fail "usr/bin/torvela is missing or not executable"
fi

# The print preview's module, which the program loads from ../lib/torvela
# beside itself the first time a protocol is printed.
module=$root/usr/lib/torvela/libtorvela_print.so
[ -f "$module" ] || fail "usr/lib/torvela/libtorvela_print.so is missing: printing would fail"
[ -f "$module" ] && ! readelf -W --dyn-syms "$module" | grep -q ' torvelaShowPrintPreview$' &&
    fail "usr/lib/torvela/libtorvela_print.so does not export torvelaShowPrintPreview"

desktop=$root/usr/share/applications/$app_id.desktop
svg=$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg
png=$root/usr/share/icons/hicolor/48x48/apps/$app_id.png
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
for f in "$desktop" "$svg" "$png" "$metainfo" "$root/usr/share/doc/torvela/copyright"; do
    [ -f "$f" ] || fail "${f#"$root"/} is missing"
done

# The launcher must start the installed program and find the installed icon
# by name; a mismatch leaves a dead or blank entry in the menu.
if [ -f "$desktop" ]; then
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ -x "$root/usr/bin/${exec_line%% *}" ] ||
        fail "the desktop entry runs '$exec_line', which the package does not install in usr/bin"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon" = "$app_id" ] || fail "the desktop entry's icon is '$icon', not $app_id"
fi
if [ -f "$png" ]; then
    case $(file -b "$png") in
    "PNG image data, 48 x 48,"*) ;;
    *) fail "the 48x48 icon is not a 48x48 PNG: $(file -b "$png")" ;;
    esac
fi
if [ -f "$metainfo" ]; then
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the metainfo has no release entry for version $version"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
fi

# Both are written by hand beside the version in CMakeLists.txt, so a new
# version must not ship the old one's manual page or changelog.
manual=$root/usr/share/man/man1/torvela.1.gz
changelog=$root/usr/share/doc/torvela/changelog.gz
for f in "$manual" "$changelog"; do
    [ -f "$f" ] || fail "${f#"$root"/} is missing"
done
if [ -f "$manual" ]; then
    gzip -dc "$manual" | grep -q "^\.TH TORVELA 1 .*\"Torvela $version\"" ||
        fail "the manual page's .TH line does not name Torvela $version"
fi
if [ -f "$changelog" ]; then
    gzip -dc "$changelog" >"$work/changelog"
    logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1) || logged="unreadable: $logged"
    [ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, not $version"
fi

# With --fail-on none lintian exits non-zero only when it could not look at
# the package. Its findings are shown; only those about the documents a user
# reads fail here.
status=0
lintian --fail-on none --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
echo "lintian:"
sed 's/^/    /' "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian could not check the package (status $status)"

for tag in no-manual-page no-changelog; do
    if grep -q ": $tag\( \|$\)" "$work/lintian.log"; then
        fail "lintian: $tag"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
