#!/usr/bin/env bash
# Installs what is missing, builds Lumetra and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install_packages.sh"
(cd "$root" && cmake --preset release && cmake --build --preset release --target product) >&2
exec "$root/build/bin/lumetra4" "$@"
