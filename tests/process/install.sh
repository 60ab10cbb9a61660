#!/usr/bin/env bash
# Installed into a fresh prefix, the program brings its desktop entry, its icon at every size of
# its icon group and as a scalable drawing, and its metainfo, all valid; a desktop that reads the prefix lists it and starts
# it from its entry.
source "$(dirname "$0")/lib.sh"

readonly APP_ID=net.quillbright.Quillbright
readonly ICON_SIZES=(16 32 48 64 128 256)
build_dir=$(dirname "$PROGRAM")
prefix="$WORK_DIR/prefix"

cmake --install "$build_dir" --prefix "$prefix" >"$WORK_DIR/install.log" 2>&1 ||
    abort "cmake --install into a fresh prefix"
desktop_entry="$prefix/share/applications/$APP_ID.desktop"
metainfo="$prefix/share/metainfo/$APP_ID.metainfo.xml"

check "the program is installed" test -x "$prefix/bin/quillbright"
check "the desktop entry validates" desktop-file-validate "$desktop_entry"
check "the metainfo validates" appstreamcli validate --no-net "$metainfo"
check_equal "the metainfo's release" 1.0.0.1 \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo")"
# The project serves nothing yet, so the software centre is given no address to fetch.
names_no_remote_address() { ! grep -qiE 'https?://' "$1"; }
check "the metainfo names no remote address" names_no_remote_address "$metainfo"

# The width and height a PNG file states in its header.
png_size() {
    python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", data[16:24]) if data[:8] == b"\x89PNG\r\n\x1a\n" else "none")' "$1"
}

icon_name=$(sed -n 's/^Icon=//p' "$desktop_entry")
for size in "${ICON_SIZES[@]}"; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
    check_equal "the ${size} px icon of the entry's icon name" "${size}x${size}" \
        "$( [ -f "$icon" ] && png_size "$icon" || echo missing)"
done

# The size an SVG document gives itself, or "none" when it is not one.
svg_size() {
    python3 -c 'import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
svg = root.tag == "{http://www.w3.org/2000/svg}svg"
print("%sx%s" % (root.get("width"), root.get("height")) if svg else "none")' "$1"
}

scalable_icon="$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg"
check_equal "the scalable icon of the entry's icon name" 256x256 \
    "$( [ -f "$scalable_icon" ] && svg_size "$scalable_icon" || echo missing)"

installed_copy() {
    local pid
    for pid in $(pgrep -x quillbright); do
        if [ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/quillbright" ]; then
            launched=$pid
            return 0
        fi
    done
    return 1
}

copy_log="$WORK_DIR/launch.log"
XDG_DATA_DIRS="$prefix/share:/usr/share" PATH="$prefix/bin:$PATH" \
    gtk-launch "$APP_ID" >"$copy_log" 2>&1 || abort "gtk-launch finds and starts $APP_ID"
launched=""
poll_until "$START_TIMEOUT" installed_copy || abort "the installed program runs after its launch"
track "$launched"
expect_window_shown "the program started from its desktop entry" "$launched" || finish

window=$(program_windows "$launched" | head -n1)
timeout "$EXIT_TIMEOUT" xdotool windowfocus --sync "$window" && xdotool key Escape
check "it ends after Escape" poll_until "$EXIT_TIMEOUT" has_ended "$launched"

finish
