#!/usr/bin/env bash
# The guard holds one copy whichever way a copy reaches it: a copy that reaches no session bus is
# turned away while one that reaches the bus runs, and the other way round.
source "$(dirname "$0")/lib.sh"

readonly BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
[ "$BUS_ADDRESS" != "$NO_SESSION_BUS" ] || abort "this test starts with a session bus"

with_bus=(env DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS" "$PROGRAM")
without_bus=(env DBUS_SESSION_BUS_ADDRESS="$NO_SESSION_BUS" "$PROGRAM")

# first_then_second FIRST_KIND SECOND_KIND: the kinds are names of the arrays above.
first_then_second() {
    local -n first_command=$1 second_command=$2
    note "a copy ${1//_/ }, then a copy ${2//_/ }"
    start_copy "${first_command[@]}"
    local first=$copy_pid
    expect_window_shown "the copy ${1//_/ }" || finish
    start_copy "${second_command[@]}"
    expect_refused "the copy ${2//_/ }"
    close_with_key "the copy ${1//_/ }" Escape "$first"
}

first_then_second with_bus without_bus
first_then_second without_bus with_bus

finish
