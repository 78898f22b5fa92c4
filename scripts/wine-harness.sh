#!/usr/bin/env bash
# Sourced by the test and run scripts. Gives the Win32 build tree a private Wine prefix, an Xvfb
# display on a free number and a persistent wineserver; harness_stop ends them by process id.

harness_xvfb_pid=""
harness_wineserver_pid=""

harness_start() {
    local build_dir="$1"
    export WINEPREFIX="$build_dir/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEARCH=win32

    # Xvfb picks a free display number itself and writes it to the file, so harnesses that start
    # at the same time never race for one.
    local number_file
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    harness_xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
    rm -f "$number_file"

    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot -i >/dev/null 2>&1 || true
        wineserver -w
    fi
    wineserver -p >/dev/null 2>&1 &
    harness_wineserver_pid=$!
    # Start Wine's background services now, detached from any pipe: started by the first test,
    # they would inherit its output pipe and keep CTest waiting for it to close.
    wine cmd.exe /c exit >/dev/null 2>&1 </dev/null || true
}

harness_stop() {
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver -k >/dev/null 2>&1 || true
    fi
    if [ -n "$harness_wineserver_pid" ]; then
        kill "$harness_wineserver_pid" >/dev/null 2>&1 || true
        wait "$harness_wineserver_pid" 2>/dev/null || true
    fi
    if [ -n "$harness_xvfb_pid" ]; then
        kill "$harness_xvfb_pid" >/dev/null 2>&1 || true
        wait "$harness_xvfb_pid" 2>/dev/null || true
    fi
    harness_xvfb_pid=""
    harness_wineserver_pid=""
}
