#!/usr/bin/env bash
# ./run.sh, in a copy of the tree whose installer and build tool are stand-ins: the build's output reaches the terminal
# only as the name of its log, when the build fails; the tree is configured only when it never was; the program gets
# the arguments.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree=$work/tree
mkdir -p "$tree/scripts" "$work/tools"
cp "$source_root/run.sh" "$tree/"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/install_packages.sh"
# The stand-in build tool speaks as the real one does on this machine, notes each call and builds a program that
# prints its arguments; with FAIL_BUILD set, the build fails.
cat >"$work/tools/cmake" <<'TOOL'
#!/usr/bin/env bash
echo "$*" >>"$CALLS"
echo "-- Could NOT find XKB (missing: XKB_LIBRARY)"
echo "CMake Warning: the file does not exist" >&2
if [[ $1 == --preset ]]; then
    mkdir -p build && : >build/build.ninja
    exit 0
fi
[[ -f build/build.ninja ]] || { echo "ninja: error: loading 'build.ninja'" >&2; exit 1; }
[[ -z ${FAIL_BUILD:-} ]] || { echo "FAILED: src/main.cpp.o" >&2; exit 1; }
mkdir -p build/bin
printf '#!/bin/sh\necho "started with: $*"\n' >build/bin/lumetra4
chmod +x build/bin/lumetra4
TOOL
chmod +x "$tree/scripts/install_packages.sh" "$work/tools/cmake"
export PATH="$work/tools:$PATH" CALLS=$work/calls

failures=0
check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
start() { # runs ./run.sh with the given arguments, keeping its output, standard error and exit status apart
    : >"$CALLS"
    set +e
    (cd "$work" && "$tree/run.sh" "$@" >"$work/out" 2>"$work/err")
    status=$?
    set -e
}

start -server "a scene.zsn"
check "the first start configures and builds" grep -qx -- "--preset release" "$CALLS"
check "the first start says that it builds, and nothing of the build" \
    test "$(cat "$work/err")" = "Building Lumetra for the first time; this takes a few minutes."
check "the program gets the arguments as they were given" \
    test "$(cat "$work/out")" = "started with: -server a scene.zsn"
check "the first start exits with the program" test "$status" -eq 0

start
check "a later start does not configure again" test "$(grep -c -- --preset "$CALLS")" -eq 1
check "a later start builds" grep -q -- "--build --preset release --target product" "$CALLS"
check "a later start says nothing" test ! -s "$work/err"
check "a later start starts the program" test "$(cat "$work/out")" = "started with: "

FAIL_BUILD=1 start
check "a failed build ends the start with an error" test "$status" -ne 0
check "a failed build starts no program" test ! -s "$work/out"
check "a failed build names its log and nothing else" \
    test "$(cat "$work/err")" = "Lumetra could not be built. The build's output is in $tree/build/run-build.log"
check "the log holds the build's output" grep -q "FAILED: src/main.cpp.o" "$tree/build/run-build.log"
check "the log holds only the last build's output" test "$(grep -c "Could NOT find XKB" "$tree/build/run-build.log")" -eq 1

((failures == 0))
