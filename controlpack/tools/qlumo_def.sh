#!/bin/sh
# Writes the ordinal-only export file of qlumo32 from the library's objects and its committed
# ordinal list (lines "ordinal symbol").
#   qlumo_def.sh check  <nm> <ordinals> <out.def> <objects...>
#       fails, naming them, when the objects define symbols that the list does not hold yet
#   qlumo_def.sh append <nm> <ordinals> <out.def> <objects...>
#       appends the new symbols to the list with the next free ordinals, then writes the file
# Ordinals are never reused: symbols that left the library keep their line and are not exported.
set -eu
mode=$1; nm=$2; list=$3; out=$4; shift 4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# External definitions: text, data, bss and read-only (vtables, typeinfo); the leading
# underscore of i686 names dropped. Left out: the entry point, and the instances of the
# standard library's and the framework's templates and inline functions that the objects carry
# (each module makes its own).
"$nm" -g --defined-only "$@" 2>/dev/null \
  | awk 'NF >= 3 && $2 ~ /^[TDBR]$/ { s = $3; sub(/^_/, "", s); print s }' \
  | grep -v -E -e '^DllMain@' -e '^\.' \
      -e '^_Z(Z|T[VIS])?N?K?(St|S[absiod]|[0-9]+__gnu_cxx|[0-9]+Qarvo)' \
      -e '^_Z(nw|na|dl|da)' \
  | LC_ALL=C sort -u > "$tmp/defined"

touch "$list"
awk 'NF == 2 { print $2 }' "$list" | LC_ALL=C sort -u > "$tmp/listed"
LC_ALL=C comm -23 "$tmp/defined" "$tmp/listed" > "$tmp/new"

# The list itself must be sound: unique ordinals and unique symbols.
if [ "$(awk 'NF == 2 { print $1 }' "$list" | sort | uniq -d | wc -l)" -ne 0 ] ||
   [ "$(awk 'NF == 2 { print $2 }' "$list" | sort | uniq -d | wc -l)" -ne 0 ]; then
  echo "qlumo32 ordinal list $list holds a duplicate ordinal or symbol" >&2
  exit 1
fi

if [ -s "$tmp/new" ]; then
  if [ "$mode" != append ]; then
    echo "qlumo32 defines symbols without an ordinal; run the qlumo32_ordinals target" >&2
    echo "(cmake --build <dir> --target qlumo32_ordinals) and commit $list:" >&2
    sed 's/^/  /' "$tmp/new" >&2
    exit 1
  fi
  next=$(awk 'NF == 2 && $1 > m { m = $1 } END { print m + 1 }' "$list")
  while read -r sym; do
    echo "$next $sym" >> "$list"
    next=$((next + 1))
  done < "$tmp/new"
fi

{
  echo "LIBRARY qlumo32.dll"
  echo "EXPORTS"
  awk 'NR == FNR { d[$1] = 1; next } NF == 2 && ($2 in d) { printf "  %s @%s NONAME\n", $2, $1 }' \
    "$tmp/defined" "$list"
} > "$out.tmp"
mv "$out.tmp" "$out"
