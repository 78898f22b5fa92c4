#!/usr/bin/env bash
# Runs one Windows program under Wine with the build tree's private prefix.
# WINEPREFIX comes from the harness (scripts/wine-harness.sh); the default serves a manual ctest
# run from inside a build tree.
export WINEPREFIX="${WINEPREFIX:-$PWD/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Wine programs that inherit a stdin they never read can stall at exit; tests read no input.
exec wine "$@" </dev/null
