#!/usr/bin/env bash
# Installs the build into a folder of its own, moves the installed tree elsewhere, and runs it from there for a user
# with an empty home: the command-line renderer, an importer, the encoder and the window, which must find their
# libraries, modules, content and manual beside themselves. Checks the desktop entry and the icon. The window needs a
# display of its own.
# Arguments: the build folder, the source folder, and a Python that has numpy and PIL.
set -euo pipefail
source "$(dirname "$0")/window_steps.sh"

build=$1
source=$2
look="$3 $source/tests/programs/look.py"

scratch=$(mktemp -d)
program=
trap '[[ -z $program ]] || kill "$program" 2>/dev/null || true
      rm -rf "$scratch" 2>/dev/null || { sleep 1 && rm -rf "$scratch"; }' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mkdir "$scratch/elsewhere"
mv "$scratch/first" "$scratch/elsewhere/lumetra"
tree=$scratch/elsewhere/lumetra
programs=$tree/lib/lumetra

# Only the process's own environment is passed on: no library path, no resource root.
mkdir "$scratch/home" "$scratch/out" "$scratch/tmp"
TMP=$scratch/tmp use_own_daemon
as_user() {
    # A sanitizer build keeps its options, whose suppressions name what system libraries hold until exit. No
    # session bus listens at the address given, so none is started.
    env -i HOME="$scratch/home" TMP="$scratch/tmp" PATH=/usr/bin:/bin DISPLAY="${DISPLAY:-}" XAUTHORITY="${XAUTHORITY:-}" \
        ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} ${TSAN_OPTIONS+TSAN_OPTIONS="$TSAN_OPTIONS"} \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus" LUMETRA_DAEMON_IDLE_MS=500 "$@"
}

echo "--- nothing in the tree points back into the build" >&2
# Programs and libraries find each other beside themselves; their debugging information may name the build.
while IFS= read -r -d '' file; do
    if [[ $(head -c 4 "$file") == $'\x7fELF' ]]; then
        search_path=$(readelf -d "$file" | grep -E 'RPATH|RUNPATH' || true)
        [[ -z $search_path || $search_path == *'[$ORIGIN]'* ]] || fail "$file searches $search_path"
    elif grep -qF "$build" "$file"; then
        fail "$file names the build folder"
    fi
done < <(find "$tree" -type f -print0)

echo "--- the desktop entry and the icon" >&2
entry=$tree/share/applications/lumetra4.desktop
desktop-file-validate "$entry"
exec_line=$(grep '^Exec=' "$entry")
command=${exec_line#Exec=}
command=${command%% *}
[[ -x $tree/bin/$command ]] || fail "The entry starts $command, which the tree's bin folder lacks"
icon=$(grep '^Icon=' "$entry")
icon_file=$tree/share/icons/hicolor/scalable/apps/${icon#Icon=}.svg
[[ -f $icon_file ]] || fail "The entry's icon ${icon#Icon=} is not installed"
$3 -c 'import sys, xml.etree.ElementTree as tree; root = tree.parse(sys.argv[1]).getroot()
sys.exit(not (root.tag.endswith("svg") and len(root) > 0))' "$icon_file" || fail "The icon is no picture"

echo "--- the command-line renderer, through the link on the path" >&2
as_user "$tree/bin/lumetra_render" -input "$source/examples/perfume.zsn" -output "$scratch/out/perfume.png" \
    -width 160 -height 90 -rendertime 2 >"$scratch/out/render.log" 2>&1 || {
    cat "$scratch/out/render.log" >&2
    fail "lumetra_render failed"
}
if grep -i 'warning\|cannot\|fail' "$scratch/out/render.log"; then
    fail "lumetra_render did not find all it needs"
fi
$look picture "$scratch/out/perfume.png" 160 90 || fail "The rendering shows nothing"

echo "--- an importer and the movie encoder" >&2
printf 'v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n' >"$scratch/out/triangle.obj"
as_user "$programs/orvane_geometry_obj" marker "$scratch/out/triangle.obj" - 1 >"$scratch/out/triangle.zsn"
grep -q '^ *object "' "$scratch/out/triangle.zsn" || fail "The importer wrote no scene"
as_user "$programs/ffmpeg" -version >/dev/null

echo "--- what the build's own programs made: the manual and the materials' thumbnails" >&2
[[ $(head -c 5 "$programs/Lumetra 4 - Manual.pdf") == %PDF- ]] || fail "The manual is missing"
grep -q '<html' "$programs/help/manual.html" || fail "The help pages are missing"
for material in "$programs"/content/Materials/*/*.mtl; do
    grep -aq '^icon bX' "$material" || fail "$material has no thumbnail"
done

echo "--- the window" >&2
as_user "$tree/bin/lumetra4" -nosplash -threads 2 >/dev/null 2>&1 &
program=$!
await find_window '^Lumetra 4.3  - untitled.zsn  - 64 bit$'
await shows_picture
quit_discarding
resources=$scratch/home/.local/share/Lumetra4
compgen -G "$resources/Materials/*/*.mtl" >/dev/null || fail "The first start did not fill the resources from the tree"
[[ -f "$resources/Environments/startup.hdr" ]] || fail "The first start did not copy the environments"
