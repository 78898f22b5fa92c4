#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang (address and undefined-behaviour
# sanitizers, coverage over the libraries) in the given build directory and runs each for a
# bounded time. Exits non-zero when a target finds a crash or the build fails.
#   scripts/fuzz.sh <build-dir>
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:?usage: fuzz.sh <build-dir>}"
seconds_each="${VELSANT_FUZZ_SECONDS:-15}"
targets=(objects_file_fuzz objdefs_fuzz help_archive_fuzz gif_reader_fuzz picture_format_fuzz)

# Coverage over every library.
flags="-fsanitize=fuzzer-no-link"

mkdir -p "$build"
if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DVELSANT_FUZZ=ON >"$build/configure.log" 2>&1; then
    cat "$build/configure.log"
    echo "fuzz: configure failed"
    exit 1
fi
if ! cmake --build "$build" --target "${targets[@]}" >"$build/build.log" 2>&1; then
    grep -E -B2 -A8 'error' "$build/build.log" | head -n 100
    echo "fuzz: build failed"
    exit 1
fi

status=0
for target in "${targets[@]}"; do
    program="$(find "$build" -name "$target" -type f -perm -u+x | head -n 1)"
    corpus="$build/corpus/$target"
    mkdir -p "$corpus" "$build/crashes"
    # Seeds: every file of the target's seed folder.
    seeds="$root/tests/fuzz/seeds/$target"
    [ -d "$seeds" ] || seeds=""
    if ASAN_OPTIONS=detect_leaks=1 "$program" -max_total_time="$seconds_each" -rss_limit_mb=1024 \
            -max_len=8192 -timeout=10 -artifact_prefix="$build/crashes/$target-" \
            "$corpus" $seeds >"$build/$target.log" 2>&1; then
        echo "fuzz: $target: $(grep -E -o 'Done [0-9]+ runs in [0-9]+ second' "$build/$target.log" | tail -n 1)"
    else
        tail -n 40 "$build/$target.log"
        echo "fuzz: $target FAILED (see $build/crashes)"
        status=1
    fi
done
exit "$status"
