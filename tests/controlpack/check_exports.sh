#!/bin/sh
# Passes when the DLL's export table holds entries and its name table is empty, so that every
# function is exported by ordinal only.
#   check_exports.sh <objdump> <dll>
set -eu
dump=$("$1" -p "$2")
entries=$(printf '%s\n' "$dump" | awk '/^Number in:/ { on = 1; next } on && /Export Address Table/ { print $NF; exit }')
names=$(printf '%s\n' "$dump" | awk '/^Number in:/ { on = 1; next } on && /Name Pointer\/Ordinal\] Table/ { print $NF; exit }')
echo "export entries 0x$entries, names 0x$names"
[ -n "$entries" ] && [ "$entries" != 00000000 ] || { echo "no exports" >&2; exit 1; }
[ "$names" = 00000000 ] || { echo "the export table holds names" >&2; exit 1; }
