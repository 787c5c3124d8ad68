#!/bin/bash
# Two programs on one data folder: the second refuses and writes nothing, and a killed first leaves it free.
# Usage: one_copy_test.sh PATH/TO/bin/playtest PATH/TO/bin/ombrevale
set -eu

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=null
unset DISPLAY WAYLAND_DISPLAY
folder=$XDG_DATA_HOME/ombrevale

fail() {
    echo "FAILED: $1"
    cat "$work/log"
    exit 1
}

# Every name in the data folder with its size, time of change and content.
contents() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }

# refuses PROGRAM [ARGUMENT...]
refuses() {
    local status=0
    contents >"$work/before"
    timeout 60 "$@" >"$work/out" 2>"$work/log" || status=$?
    contents >"$work/after"
    [[ $status == 1 ]] || fail "$* did not refuse, but ended with $status"
    [[ $(wc -l <"$work/log") == 1 && ! -s $work/out ]] && grep -q '^error: .*already running' "$work/log" ||
        fail "$* did not say in one line that the game is already running"
    cmp -s "$work/before" "$work/after" || fail "$* changed the data folder: $(diff "$work/before" "$work/after")"
}

"$1" monkey --frames 1000000000 >/dev/null 2>"$work/first.log" &
first=$!
for _ in $(seq 600); do
    if [[ -s $folder/DefaultGameSave.json ]]; then break; fi
    sleep 0.1
done
kill -0 $first || fail "the first did not start"
# Held still, so that any change to the folder comes from the second.
kill -STOP $first
refuses "$1" assets
refuses "$2"

kill -KILL $first
wait $first || true
timeout 60 "$1" assets >"$work/out" 2>"$work/log" || fail "a killed program kept the data folder"
