#!/usr/bin/env bash
# Builds the release tree without sanitizers (build/bench) and runs the benchmarks of generation,
# regeneration and object files, each from its own build directory. Extra arguments go to every
# benchmark program (e.g. --benchmark_filter=Window). The uic comparison runs when uic is
# installed (qtbase5-dev-tools); it reports a skip otherwise.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${VELSANT_JOBS:-4}"
bench="$root/build/bench"
mkdir -p "$root/build"

cmake -S "$root" -B "$bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELSANT_SANITIZERS=OFF \
      >"$bench.configure.log" 2>&1 || { cat "$bench.configure.log"; exit 1; }
cmake --build "$bench" -j "$jobs" --target generator_benchmark objects_file_benchmark \
      data_java_generation_benchmark foundation_benchmark velsant_home >"$bench.build.log" 2>&1 \
    || { grep -E -B2 -A8 'error|Error' "$bench.build.log" | head -n 100; exit 1; }

# Every program runs even when another failed (or matched no benchmark of a filter).
status=0
run() {
    local program="$bench/$1"; shift
    echo "== $(basename "$program")"
    (cd "$(dirname "$program")" && "$program" "$@") || status=1
}

run tests/generator/generator_benchmark "$@"
run tests/data/data_java_generation_benchmark "$@"
run tests/objects/objects_file_benchmark "$@"
run tests/foundation/foundation_benchmark "$@"
exit "$status"
