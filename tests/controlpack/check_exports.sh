#!/bin/sh
# Passes when the DLL's export table holds entries and its name table is empty, so that every
# function is exported by ordinal only; and, given a program, when that program imports from the
# DLL by ordinal only (no import by name).
#   check_exports.sh <objdump> <dll> [program]
set -eu
dump=$("$1" -p "$2")
entries=$(printf '%s\n' "$dump" | awk '/^Number in:/ { on = 1; next } on && /Export Address Table/ { print $NF; exit }')
names=$(printf '%s\n' "$dump" | awk '/^Number in:/ { on = 1; next } on && /Name Pointer\/Ordinal\] Table/ { print $NF; exit }')
echo "export entries 0x$entries, names 0x$names"
[ -n "$entries" ] && [ "$entries" != 00000000 ] || { echo "no exports" >&2; exit 1; }
[ "$names" = 00000000 ] || { echo "the export table holds names" >&2; exit 1; }

[ $# -ge 3 ] || exit 0
dll=$(basename "$2")
imports=$("$1" -p "$3" | awk -v dll="$dll" '
  /DLL Name:/ { on = ($3 == dll); next }
  on && /^\t[0-9a-f]+\t/ { print }')
count=$(printf '%s\n' "$imports" | grep -c . || true)
named=$(printf '%s\n' "$imports" | grep -vc '<none>' || true)
echo "$(basename "$3") imports $count entries from $dll, $named by name"
[ "$count" -gt 0 ] || { echo "no imports from $dll" >&2; exit 1; }
[ "$named" -eq 0 ] || { echo "imports by name from $dll" >&2; exit 1; }
