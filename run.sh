#!/usr/bin/env bash
# Installs what is missing, builds Lumetra and starts it with the given arguments.
# The build is quiet: its output goes to build/run-build.log, which is named only when the build fails.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install_packages.sh"

cd "$root"
log=build/run-build.log
mkdir -p build
# The tree is configured once; a later build configures it again by itself when a CMakeLists.txt has changed.
[[ -f build/build.ninja ]] || echo "Building Lumetra for the first time; this takes a few minutes." >&2
if ! { { [[ -f build/build.ninja ]] || cmake --preset release; } &&
    cmake --build --preset release --target product; } >"$log" 2>&1; then
    echo "Lumetra could not be built. The build's output is in $root/$log" >&2
    exit 1
fi
exec "$root/build/bin/lumetra4" "$@"
