#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test Velsant: the mingw-w64 i686 cross
# compiler, Wine with its 32-bit part, Xvfb, CMake with Ninja, GoogleTest sources, Google Benchmark,
# clang for the fuzz targets, a JDK for compiling generated Java and Wine's fonts, without which
# captions and dialog texts show placeholder glyphs. Checks first, so a second run is
# quick. Runs as root, or through sudo otherwise.
set -euo pipefail

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

packages=(g++-mingw-w64-i686 wine wine32:i386 xvfb xauth cmake ninja-build googletest
          libbenchmark-dev clang libclang-rt-14-dev fonts-wine)
# A JDK that is already on the machine serves as well as Debian's.
command -v javac >/dev/null 2>&1 || packages+=(default-jdk-headless)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ "${#missing[@]}" -eq 0 ]; then
    exit 0
fi

echo "setup: installing ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
as_root apt-get update -qq
as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
