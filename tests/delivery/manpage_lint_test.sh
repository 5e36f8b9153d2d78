#!/usr/bin/env bash
# The manual page renders without a single warning, in mandoc (all levels, style included) and in
# groff with every warning on.
PAGE=$1
source "$(dirname "$0")/lib.sh"

out=$(mandoc -Tlint "$PAGE" 2>&1) || fail "mandoc -Tlint: $out"
[[ -z $out ]] || fail "mandoc -Tlint: $out"
out=$(groff -man -Tutf8 -ww -z "$PAGE" 2>&1) || fail "groff: $out"
[[ -z $out ]] || fail "groff -ww: $out"
echo ok
