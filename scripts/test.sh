#!/usr/bin/env bash
# Installs what is missing, builds both trees (native with sanitizers, Win32 cross-compiled), runs
# every test (the Win32 ones under Wine) and prints one closing line "N passed, N failed".
# Exits non-zero on any build error or failing test.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${VELSANT_JOBS:-$(nproc)}"

bash "$root/scripts/setup.sh" || { echo "setup failed"; echo "0 passed, 1 failed"; exit 1; }

status=0
native="$root/build/native"
win32="$root/build/win32"

build_tree() {
    local dir="$1"; shift
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >"$dir.configure.log" 2>&1 \
        || { cat "$dir.configure.log"; return 1; }
    cmake --build "$dir" -j "$jobs" >"$dir.build.log" 2>&1 \
        || { grep -E -B2 -A8 'error|Error' "$dir.build.log" | head -n 200; return 1; }
}

mkdir -p "$root/build"
rm -rf "$native/test-results" "$win32/test-results"

echo "== native tree (ASan, UBSan)"
if build_tree "$native"; then
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$native" -j "$jobs" --output-on-failure || status=1
else
    echo "native build failed"; status=1
fi

if [ -x "$root/scripts/fuzz.sh" ] && [ "$status" -eq 0 ]; then
    echo "== fuzz targets (bounded)"
    bash "$root/scripts/fuzz.sh" "$root/build/fuzz" || status=1
fi

echo "== win32 tree (Wine)"
if build_tree "$win32" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"; then
    source "$root/scripts/wine-harness.sh"
    harness_start "$win32"
    trap harness_stop EXIT
    ctest --test-dir "$win32" -j 4 --output-on-failure || status=1
    harness_stop
    trap - EXIT
else
    echo "win32 build failed"; status=1
fi

# Count test cases from the GoogleTest reports; a test executable that wrote no report (it crashed
# or failed to start) counts as one failure through ctest's status above.
passed=0; failed=0
for report in "$native"/test-results/*.xml "$win32"/test-results/*.xml; do
    [ -f "$report" ] || continue
    line=$(grep -m1 '<testsuites ' "$report")
    tests=$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$line")
    failures=$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$line")
    errors=$(sed -n 's/.* errors="\([0-9]*\)".*/\1/p' <<<"$line")
    disabled=$(sed -n 's/.* disabled="\([0-9]*\)".*/\1/p' <<<"$line")
    bad=$(( ${failures:-0} + ${errors:-0} ))
    failed=$((failed + bad))
    passed=$((passed + ${tests:-0} - bad - ${disabled:-0}))
done
if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
    failed=1
fi
echo "$passed passed, $failed failed"
exit "$status"
