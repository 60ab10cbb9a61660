#!/usr/bin/env bash
# The program writes nothing under the user's home and XDG folders: all of them point into one
# fresh folder, a copy is started, used and closed, and the folder must hold what it held before.
# The one exception is the engine's sandbox, which keeps a record of each confined process, and
# a folder for its bus proxies' sockets, in the runtime folder (a memory-backed folder that the
# system empties at log-out); nothing else may appear there either.
source "$(dirname "$0")/lib.sh"

user_root="$WORK_DIR/user"
folders=(HOME=home XDG_CONFIG_HOME=config XDG_CACHE_HOME=cache XDG_DATA_HOME=data
         XDG_STATE_HOME=state XDG_RUNTIME_DIR=runtime)
assignments=()
for folder in "${folders[@]}"; do
    mkdir -p "$user_root/${folder#*=}"
    assignments+=("${folder%%=*}=$user_root/${folder#*=}")
done
chmod 700 "$user_root/runtime"

listing() { (cd "$user_root" && find . -mindepth 1 | sort); }
listing >"$WORK_DIR/before"
note "home and XDG folders under $user_root"

start_copy env "${assignments[@]}" "$PROGRAM"
expect_window_shown "a copy with fresh home and XDG folders" || finish
close_with_key "that copy" Escape

listing >"$WORK_DIR/after"
readonly SANDBOX_RECORDS='^\./runtime/(\.flatpak(/webkit-[0-9]+-[0-9]+(/bwrapinfo\.json)?)?|webkitgtk)$'
appeared=$(comm -13 "$WORK_DIR/before" "$WORK_DIR/after")
sandbox_records=$(grep -E "$SANDBOX_RECORDS" <<<"$appeared")
[ -n "$sandbox_records" ] && note "the engine's sandbox records: $(echo $sandbox_records)"
written=$(grep -vE "$SANDBOX_RECORDS" <<<"$appeared")
if [ -z "$written" ]; then
    pass "nothing appeared under the home and XDG folders"
else
    fail "nothing appeared under the home and XDG folders; these did:"
    echo "$written" | sed 's/^/   /'
fi

finish
