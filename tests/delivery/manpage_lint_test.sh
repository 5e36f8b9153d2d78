#!/usr/bin/env bash
# The manual page renders without a single warning, in mandoc (all levels, style included) and in
# groff with every warning on.
PAGE=$1
source "$(dirname "$0")/lib.sh"

out=$(mandoc -Tlint "$PAGE" 2>&1) || fail "mandoc -Tlint: $out"
[[ -z $out ]] || fail "mandoc -Tlint: $out"
out=$(groff -man -Tutf8 -ww -z "$PAGE" 2>&1) || fail "groff: $out"
[[ -z $out ]] || fail "groff -ww: $out"


# Quoting that roff takes as its own: an empty argument renders as nothing between two spaces.
out=$(groff -man -Tutf8 -P-cbou "$PAGE" 2>/dev/null | tr -s ' \n' ' ')
for shown in 'trap "" TSTP'; do
  [[ $out == *"$shown"* ]] || fail "the page does not show: $shown"
done
echo ok
