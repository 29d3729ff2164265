#!/usr/bin/env bash
# Formats all C++ sources; with --check, only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

action=(-i)
[[ ${1:-} == --check ]] && action=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -P"$(nproc)" -n32 clang-format "${action[@]}"
