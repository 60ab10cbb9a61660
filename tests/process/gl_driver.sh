#!/usr/bin/env bash
# The window's process paints its pages without GL, so it has no use for the machine's GL driver:
# it must not load it (Mesa's software renderer, with the LLVM library behind it, costs it about
# 20 MB of set size), and the pages must still be painted. The page's process needs the driver.
source "$(dirname "$0")/lib.sh"

# Mesa's drivers live in a dri folder; its gallium library and LLVM come with them.
readonly GL_DRIVER_PATTERN='/dri/|libgallium|libLLVM'

maps_no_gl_driver() {
    local mapped
    mapped=$(grep -E "$GL_DRIVER_PATTERN" "/proc/$1/maps" | awk '{print $6}' | sort -u)
    [ -z "$mapped" ] && return 0
    echo "   mapped by $1:" $mapped
    return 1
}

start_copy "$PROGRAM"
program=$copy_pid
expect_window_shown "the copy" || finish
check "the window's process maps no GL driver" maps_no_gl_driver "$program"
web_process=$(web_process_of "$program") ||
    abort "the copy runs its pages in a process named $WEB_PROCESS_NAME"
check "its page process runs" is_running "$web_process"
close_with_key "the copy" Escape

finish
