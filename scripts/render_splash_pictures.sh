#!/usr/bin/env bash
# Renders the ten start-up pictures and the about picture with Lumetra itself: the perfume example, seen from places
# around it, with the product to the right so that the texts drawn over the pictures stay readable on the left.
# Usage: scripts/render_splash_pictures.sh [build/bin/lumetra4]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bin/lumetra4}
target=src/desktop/resources/ui/splash
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# render <picture name> <width> <height> <angle around the model in degrees>
render() {
    read -r x z < <(python3 -c "import math; a = math.radians($4); print(f'{12.4 * math.sin(a):.3f} {12.4 * math.cos(a):.3f}')")
    sed -e "s/\"render_width\" 1200, \"render_height\" 675/\"render_width\" $2, \"render_height\" $3/" \
        -e "s/resolution 1200 675/resolution $2 $3/" \
        -e "s/output \"perfume.png\"/output \"$1.png\"/" \
        -e "s/position 5.2 3.6 11  look_at 0.3 1.55 0/position $x 3.4 $z  look_at -1.9 1.45 0/" \
        examples/perfume.zsn >"$work/$1.zsn"
    (cd "$work" && "$OLDPWD/$program" -server "$1.zsn" -threads "${THREADS:-3}" >/dev/null)
    cp "$work/$1.png" "$target/"
}

if [[ ${ONLY_ABOUT:-} != 1 ]]; then
    for index in $(seq 0 9); do
        render "splashscreen$index" 630 370 $((index * 9 - 30))
    done
fi
render about_splashscreen 600 400 12
