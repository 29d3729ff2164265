#!/usr/bin/env bash
# Fuzzes the readers of outside bytes under the address and undefined-behaviour sanitizers, one after the other. The
# importer programs are run as the window runs them, as child processes.
#
#     [FUZZ_JOBS=N] [FUZZ_BUILD=folder] scripts/fuzz.sh [SECONDS for each reader, default 600] [READER ...]
#
# Builds the preset "fuzz" (clang 16) first, in FUZZ_BUILD (default build-fuzz). Inputs that found a fault land in
# <build>/fuzz/findings/<reader>/, the grown corpus in <build>/fuzz/corpus/<reader>/, and each run's log beside them.
# Exits non-zero when a reader crashed, hung or ran out of memory.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
jobs=${FUZZ_BUILD_JOBS:-3}

# Not in scripts/packages.txt, since CI does not fuzz.
command -v clang++-16 >/dev/null || {
    echo "The fuzzer needs clang 16: apt-get install clang-16 libclang-rt-16-dev" >&2
    exit 2
}
[[ -f $build/build.ninja ]] || cmake --preset fuzz -B "$build" -DLUMETRA_QUICK_UI=ON >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_readers content write_step_assembly write_model_seeds
build=$(realpath "$build")
fuzzer=$build/tests/bin/fuzz_readers
work=$build/fuzz
mkdir -p "$work"

# The first inputs: what the product's own writers make, and the files of the build and the tests.
seeds=$work/seeds
rm -rf "$seeds"
# The seed writer leaks in Open CASCADE, which its own leak check would count as a failure.
ASAN_OPTIONS=detect_leaks=0 LUMETRA_FUZZ_SEEDS=$seeds "$fuzzer" >/dev/null
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
/usr/bin/python3 tests/modules/image/make_pictures.py "$pictures"
/usr/bin/python3 tests/core/mesh/foreign_files.py write "$seeds/trimesh"
content=$build/bin/content
cp examples/*.zsn "$seeds/scene/"
ASAN_OPTIONS=detect_leaks=0 "$build/tests/bin/write_step_assembly" "$seeds/importer_step/lamp.step" >/dev/null
ASAN_OPTIONS=detect_leaks=0 "$build/tests/bin/write_step_assembly" "$seeds/importer_iges/lamp.igs" >/dev/null
for format in step iges fbx 3ds collada obj stl; do
    ASAN_OPTIONS=detect_leaks=0 "$build/tests/bin/write_model_seeds" "$seeds/importer_$format" "$format" >/dev/null
done
find "$content" -name '*.mtl' | sed -n 1,20p | while read -r file; do cp "$file" "$seeds/material/"; done
find "$content" -name '*.vlq' -exec cp {} "$seeds/colors/" \;
find "$content" -name '*.ies' -exec cp {} "$seeds/ies/" \;
find "$content" -name '*.png' -size -200k -exec cp {} "$seeds/image_png/" \;
declare -A kinds=([png]=png [jpg]=jpeg [hdr]=hdr [tif]=tiff [exr]=exr [dds]=dds [ppm]=ppm [pgm]=ppm [tga]=tga [tiff]=tiff [jpeg]=jpeg
    [bmp]=tga [gif]=tga [vhq]=vhq)
for file in "$pictures"/*; do
    extension=${file##*.} extension=${extension,,}
    [[ -n ${kinds[$extension]:-} ]] && cp "$file" "$seeds/image_${kinds[$extension]}/"
done

# The sample models that come with Assimp, where they are installed: files of many other programs' writers.
declare -A models=([obj]=obj [stl]=stl [dae]=collada [fbx]=fbx [3ds]=3ds [dxf]=dxf)
if [[ -d /usr/share/assimp/models ]]; then
    for extension in "${!models[@]}"; do
        find /usr/share/assimp/models -iname "*.$extension" -size -64k | while read -r file; do
            cp "$file" "$seeds/importer_${models[$extension]}/sample-$(md5sum <"$file" | head -c 8).$extension"
        done
    done
fi

readers=("$@")
((${#readers[@]})) || mapfile -t readers < <(ls "$seeds")

# The readers' scratch files, which a run that crashed leaves behind, stay in the build tree.
export TMPDIR=$work/tmp
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
dictionaries=$PWD/tests/fuzz/dictionaries
# What an importer's row counted in the libraries that it calls, which are not ours to mend.
library_faults() {
    [[ $1 == importer_* ]] || return 0
    local log=$work/$1.log
    echo " (in a library: $(grep -c ': fault [0-9]* in a library' "$log") faults, $(grep -c ': leak [0-9]* in a library' "$log") leaks," \
        "$(grep -c ': hang [0-9]*, ended' "$log") hangs)"
}
# Runs one reader; its verdict is the file "<reader>.verdict" beside its log.
fuzz() {
    local reader=$1 corpus=$work/corpus/$1 findings=$work/findings/$1 options=()
    mkdir -p "$corpus" "$findings"
    # The words of a format, where the reader has a dictionary of them.
    [[ -f $dictionaries/$reader.dict ]] && options+=(-dict="$dictionaries/$reader.dict")
    # An importer's row counts the faults and hangs in the libraries on its standard error.
    [[ $reader == importer_* ]] && options+=(-close_fd_mask=1) || options+=(-close_fd_mask=3)
    if LUMETRA_FUZZ_READER=$reader "$fuzzer" "$corpus" "$seeds/$reader" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_len=65536 "${options[@]}" \
        -artifact_prefix="$findings/" >"$work/$reader.log" 2>&1; then
        echo "$reader: $(tail -n 1 "$work/$reader.log")$(library_faults "$reader")" >"$work/$reader.verdict"
    else
        echo "$reader: FAULT $(grep -m 1 -E 'ERROR|runtime error' "$work/$reader.log")" >"$work/$reader.verdict"
    fi
}

# FUZZ_JOBS readers run at once.
echo "${#readers[@]} readers, $seconds s each, ${FUZZ_JOBS:-1} at once"
for reader in "${readers[@]}"; do
    while (($(jobs -rp | wc -l) >= ${FUZZ_JOBS:-1})); do wait -n || true; done
    rm -f "$work/$reader.verdict"
    fuzz "$reader" &
done
wait
failed=()
for reader in "${readers[@]}"; do
    cat "$work/$reader.verdict"
    grep -q ': FAULT' "$work/$reader.verdict" && failed+=("$reader")
done

((${#failed[@]} == 0)) || {
    echo "Faults in: ${failed[*]} (see $work/findings/)"
    exit 1
}
