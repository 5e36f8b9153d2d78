#!/usr/bin/env bash
# no_leftovers.sh COMMAND...: runs the command (the tests) with a mark in its environment that
# every process it starts inherits (tmux servers, GNU screen, sleeps, terminals); once it has
# ended, any process still carrying the mark was left behind by a test: each is named, then
# ended (they are the tests' own), and the run fails.
set -uo pipefail
mark="TOMB_PROBA_TESZT=$$-$(date +%s%N)"
env "$mark" "$@"
status=$?

# The processes whose environment holds the mark, less this one.
marked() {
  local d
  for d in /proc/[0-9]*; do
    [[ ${d#/proc/} != "$$" ]] || continue
    { tr '\0' '\n' <"$d/environ"; } 2>/dev/null | grep -qxF "$mark" && echo "${d#/proc/}"
  done
}

left=()
for _ in 1 2 3 4 5 6 7 8 9 10; do  # a server may still be on its way out
  mapfile -t left < <(marked)
  ((${#left[@]})) || break
  sleep 0.2
done
if ((${#left[@]})); then
  echo "FAIL: processes the tests started are still running:" >&2
  for p in "${left[@]}"; do echo "  $p $({ tr '\0' ' ' <"/proc/$p/cmdline"; } 2>/dev/null)" >&2; done
  kill "${left[@]}" 2>/dev/null
  exit 1
fi
exit "$status"
