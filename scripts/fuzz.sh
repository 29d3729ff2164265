#!/usr/bin/env bash
# Fuzzes the readers of outside bytes under the address and undefined-behaviour sanitizers, one after the other.
#
#     scripts/fuzz.sh [SECONDS for each reader, default 600] [READER ...]
#
# Builds the preset "fuzz" (clang 16) first. Inputs that found a fault land in build-fuzz/fuzz/findings/<reader>/,
# the grown corpus in build-fuzz/fuzz/corpus/<reader>/, and each run's log beside them. Exits non-zero when a
# reader crashed, hung or ran out of memory.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
build=build-fuzz
jobs=${FUZZ_BUILD_JOBS:-3}

[[ -f $build/build.ninja ]] || cmake --preset fuzz -DLUMETRA_QUICK_UI=ON >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_readers content
fuzzer=$PWD/$build/tests/bin/fuzz_readers
work=$PWD/$build/fuzz
mkdir -p "$work"

# The first inputs: what the product's own writers make, and the files of the build and the tests.
seeds=$work/seeds
rm -rf "$seeds"
LUMETRA_FUZZ_SEEDS=$seeds "$fuzzer" >/dev/null
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
/usr/bin/python3 tests/modules/image/make_pictures.py "$pictures"
/usr/bin/python3 tests/core/mesh/foreign_files.py write "$seeds/trimesh"
content=$build/bin/content
cp examples/*.zsn "$seeds/scene/"
find "$content" -name '*.mtl' | head -20 | while read -r file; do cp "$file" "$seeds/material/"; done
find "$content" -name '*.vlq' -exec cp {} "$seeds/colors/" \;
find "$content" -name '*.ies' -exec cp {} "$seeds/ies/" \;
find "$content" -name '*.png' -size -200k -exec cp {} "$seeds/image_png/" \;
declare -A kinds=([png]=png [jpg]=jpeg [hdr]=hdr [tif]=tiff [exr]=exr [dds]=dds [ppm]=ppm [pgm]=ppm [tga]=tga [tiff]=tiff [jpeg]=jpeg
    [bmp]=tga [gif]=tga [vhq]=vhq)
for file in "$pictures"/*; do
    extension=${file##*.} extension=${extension,,}
    [[ -n ${kinds[$extension]:-} ]] && cp "$file" "$seeds/image_${kinds[$extension]}/"
done

readers=("$@")
((${#readers[@]})) || mapfile -t readers < <(ls "$seeds")

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for reader in "${readers[@]}"; do
    corpus=$work/corpus/$reader findings=$work/findings/$reader
    mkdir -p "$corpus" "$findings"
    echo "== $reader for $seconds s"
    if LUMETRA_FUZZ_READER=$reader "$fuzzer" "$corpus" "$seeds/$reader" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=3072 -malloc_limit_mb=2048 -max_len=65536 -close_fd_mask=3 \
        -artifact_prefix="$findings/" >"$work/$reader.log" 2>&1; then
        tail -n 1 "$work/$reader.log"
    else
        failed+=("$reader")
        grep -m 3 -E 'ERROR|SUMMARY|runtime error' "$work/$reader.log" || tail -n 5 "$work/$reader.log"
    fi
done

((${#failed[@]} == 0)) || {
    echo "Faults in: ${failed[*]} (see $work/findings/)"
    exit 1
}
