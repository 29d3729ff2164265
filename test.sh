#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests; arguments go to ctest.
# PRESET=asan or PRESET=tsan runs them under a sanitizer.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

scripts/install_packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
tests/support/own_display.sh --shared 1600x1000x24 ctest --preset "$preset" --parallel "$(nproc)" "$@"
