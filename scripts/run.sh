#!/usr/bin/env bash
# Builds the optimized Win32 tree (build/release) and starts the designer under Wine on the user's
# display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
win32="$root/build/release"
cmake -S "$root" -B "$win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$win32" -j "$(nproc)"
home="$win32/home"
designer="$home/velsant.exe"
if [ ! -f "$designer" ]; then
    echo "The designer program is not built yet; nothing to start."
    exit 0
fi
# The options file lives in a directory of its own that stays between runs.
options="$win32/options"
mkdir -p "$options"
export WINEPREFIX="$win32/wineprefix" WINEDEBUG=-all
export VADAZUROZA="Z:${home//\//\\}" VUZEDUROZEVU="Z:${options//\//\\}"
# A project named on the command line is given to the designer as a full Windows path: the
# designer starts in its home directory, where a relative path would name another file.
args=()
for arg in "$@"; do
    if [ -e "$arg" ]; then
        full="$(realpath "$arg")"
        args+=("Z:${full//\//\\}")
    else
        args+=("$arg")
    fi
done
cd "$home"
exec wine "$designer" "${args[@]}"
