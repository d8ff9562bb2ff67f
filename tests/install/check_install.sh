#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a temporary prefix as `cmake --install` would for a user,
# validates what was installed, starts the installed program, opens an installed example
# with it, analyses a file with it without a display, and builds the .deb.
#   check_install.sh <build directory> <work directory>
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
id=io.github.tervalonda.Tervalonda

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
for file in bin/tervalonda "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" share/doc/tervalonda/LICENSE; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/tervalonda" ] || fail "bin/tervalonda is not executable"
module=$(cd "$prefix" && find lib* -path '*/tervalonda/libtervalonda-measurement.so' | head -n 1)
[ -n "$module" ] || fail "the measurement module is not installed under lib…/tervalonda"
export_module=$(cd "$prefix" && find lib* -path '*/tervalonda/libtervalonda-export.so' | head -n 1)
[ -n "$export_module" ] || fail "the export module is not installed under lib…/tervalonda"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

# The installed program starts and keeps running until it is stopped.
run_installed() { # <program>
    local status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$1" >"$work/run.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] || fail "$1 ended by itself with status $status: $(cat "$work/run.log")"
}
run_installed "$prefix/bin/tervalonda"

# The built-in examples as signal files; one named on the command line is opened, which
# puts it at the top of the recent files in the settings (of a home of the test's own).
examples="$prefix/share/tervalonda/Beispiele"
for example in Startbeispiel Reine-Sinusgroessen-mit-Phasenverschiebung \
    Sinusspannung-verzerrter-Strom Gleichrichteraehnlicher-Strom \
    Sich-aufhebende-Blindleistungen Nur-Gleichanteile; do
    [ -f "$examples/$example.tervalonda" ] || fail "not installed: $examples/$example.tervalonda"
done
opens_installed_example() { # <program>
    local status=0 settings="$work/home/config/tervalonda/tervalonda.ini"
    rm -rf "$work/home"
    XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen \
        timeout 3 "$1" "$examples/Nur-Gleichanteile.tervalonda" >"$work/open.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] || fail "$1 with an example ended by itself with status $status: $(cat "$work/open.log")"
    grep -q "Nur-Gleichanteile.tervalonda" "$settings" 2>/dev/null ||
        fail "$1 did not open the example named on its command line (no recent file in $settings)"
}
opens_installed_example "$prefix/bin/tervalonda"
"$prefix/bin/tervalonda" --version | grep -q '^TERVALONDA 8.1' || fail "--version does not name the version"
LC_ALL=C.UTF-8 LANGUAGE= "$prefix/bin/tervalonda" --help | grep -q '^Aufruf: tervalonda' || fail "--help does not print the German help"

# --analyze loads the measurement module: 4 periods of 50 Hz at 5 kHz, no display at all.
LC_ALL=C awk 'BEGIN { print "time,u,i"; pi = atan2(0, -1)
    for (k = 0; k < 400; k++) { t = k / 5000
        printf "%.6f,%.6f,%.6f\n", t, 325 * sin(2 * pi * 50 * t), 10 * sin(2 * pi * 50 * t - pi / 6) } }' \
    >"$work/netz.csv"
analyze_installed() { # <program>
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --analyze "$work/netz.csv" \
        >"$work/analyze.json" 2>"$work/analyze.err" || status=$?
    [ "$status" -eq 0 ] || fail "$1 --analyze ended with $status: $(cat "$work/analyze.err")"
    grep -q '"fundamental_hz":50\.0' "$work/analyze.json" ||
        fail "$1 --analyze did not find 50 Hz: $(cat "$work/analyze.json")"
    grep -q '"periods":4,' "$work/analyze.json" || fail "$1 --analyze: not 4 periods"
}
analyze_installed "$prefix/bin/tervalonda"

# The Debian package: its files and dependencies, and the program from its contents.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log") ||
    fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
deb=$(ls "$work"/package/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/tervalonda "./usr/$module" "./usr/$export_module" "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    ./usr/share/doc/tervalonda/LICENSE; do
    grep -q " $file\$" <<<"$contents" || fail "not in the package: $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6svg6 fonts-dejavu-core fonts-liberation2 \
    qt6-translations-l10n libsndfile1 libfftw3-double3; do
    grep -q "$dependency" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done
dpkg-deb -x "$deb" "$work/unpacked"
run_installed "$work/unpacked/usr/bin/tervalonda"
analyze_installed "$work/unpacked/usr/bin/tervalonda"
echo "installed, validated, started, opened an example, analysed, packaged: $(basename "$deb")"
