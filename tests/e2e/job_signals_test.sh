#!/usr/bin/env bash
# The signal keys as the terminal would send them, in a shell with job control: Ctrl-C goes to
# the whole foreground job, so the shell script that ran the program ends with it; a signal key
# that stty turned off sends nothing, though its byte (NUL for Ctrl+Space) is what "undef" is.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

# Ctrl-C under sh -c: the job's sh ends too, and never writes AFTER.
job_shell 80 25 xterm
line 'sh -c '\''"$P"; echo AFTER'\'
expect_screen "$X/0-prompt.txt"
keys C-c
expect_format '#{alternate_on}' 0
for ((i = 0; i < 200; i++)); do [[ $(screen | tail -n 1) == '$' ]] && break; sleep 0.05; done
sleep 0.2
! screen | grep -qx AFTER || fail "Ctrl-C reached the program alone: $(screen)"
stop

# stty intr undef: Ctrl+Space sends NUL, which is no signal key now; 7 is read after it.
job_shell 80 25 xterm
line 'stty intr undef; "$P"; echo status $?; stty intr ^C'
expect_screen "$X/0-prompt.txt"
keys C-Space
line 7
expect_read 7 "7(FALSE)"
keys 'C-\'
expect_text 'status 131'
echo "ok"
