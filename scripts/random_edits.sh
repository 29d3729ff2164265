#!/usr/bin/env bash
# Drives the running application with a seeded run of random edits, undos, resizes, previews, saves and scene opens,
# under the address sanitizer, and fails on a fault, a leak, a hang or memory that keeps growing.
#
#     scripts/random_edits.sh [EDITS, default 10000] [SEED, default 27] [SECONDS before it counts as a hang, default 3600]
#
# Builds the preset "asan" first.
set -euo pipefail
cd "$(dirname "$0")/.."

edits=${1:-10000}
seed=${2:-27}
seconds=${3:-3600}
build=build-asan

[[ -f $build/build.ninja ]] || cmake --preset asan -DLUMETRA_QUICK_UI=ON >/dev/null
cmake --build "$build" -j"${BUILD_JOBS:-3}" --target desktop_tests lumetra4 renderer_modules content

# A small quarantine keeps the heap's level close to what the program holds.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LUMETRA_RANDOM_EDITS=$edits LUMETRA_RANDOM_SEED=$seed
echo "$edits edits with seed $seed, at most $seconds s"
start=$SECONDS
status=0
timeout --kill-after=30 "$seconds" tests/support/own_display.sh 1600x1000x24 "$build/tests/bin/desktop_tests" \
    --gtest_filter='RandomEdits.*' || status=$?
echo "took $((SECONDS - start)) s"
((status != 124)) || echo "hung: no end within $seconds s"
exit "$status"
