#!/usr/bin/env bash
# Renders the ten start-up pictures with Lumetra itself: the perfume example, seen from ten places around it, with
# the product to the right so that the progress text and bar stay readable on the left.
# Usage: scripts/render_splash_pictures.sh [build/bin/lumetra4]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bin/lumetra4}
target=src/desktop/resources/ui/splash
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for index in $(seq 0 9); do
    angle=$((index * 9 - 30))
    read -r x z < <(python3 -c "import math; a = math.radians($angle); print(f'{12.4 * math.sin(a):.3f} {12.4 * math.cos(a):.3f}')")
    sed -e 's/"render_width" 1200, "render_height" 675/"render_width" 630, "render_height" 370/' \
        -e 's/resolution 1200 675/resolution 630 370/' \
        -e "s/output \"perfume.png\"/output \"splashscreen$index.png\"/" \
        -e "s/position 5.2 3.6 11  look_at 0.3 1.55 0/position $x 3.4 $z  look_at -1.9 1.45 0/" \
        examples/perfume.zsn >"$work/splash$index.zsn"
    (cd "$work" && "$OLDPWD/$program" -server "splash$index.zsn" -threads "${THREADS:-3}" >/dev/null)
    cp "$work/splashscreen$index.png" "$target/"
done
