#!/usr/bin/env bash
# On a display scaled by two, the window takes twice as many pixels each way and its page is
# laid out in them: the filled figure box lies at twice its place.
source "$(dirname "$0")/lib.sh"

readonly SCALE=2
readonly CLIENT_WIDTH=718 CLIENT_HEIGHT=461
readonly IN_FIGURE_BOX_X=60 IN_FIGURE_BOX_Y=218

start_copy env GDK_SCALE=$SCALE "$PROGRAM"
wait_for_window "$copy_pid" || abort "the copy shows its window"

# The window is placed on the screen once its page has painted; until then it waits outside.
figure_box_filled() {
    eval "$(xdotool getwindowgeometry --shell "$window_id")"
    local x=$((X + IN_FIGURE_BOX_X * SCALE)) y=$((Y + IN_FIGURE_BOX_Y * SCALE))
    [ "$x" -lt 1280 ] && [ "$y" -lt 1024 ] && [ "$("$SCREEN_PIXEL" "$x" "$y")" = "$MARKER_COLOUR" ]
}
check "the figure box is at twice its place" poll_until "$START_TIMEOUT" figure_box_filled
check_equal "the window's size in pixels" \
    "$((CLIENT_WIDTH * SCALE))x$((CLIENT_HEIGHT * SCALE))" "${WIDTH}x${HEIGHT}"
close_with_key "the copy" Escape

finish
