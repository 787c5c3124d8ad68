#!/bin/bash
# Drives the real program on a virtual display with real pointer events. Usage: window_test.sh PATH/TO/bin/ombrevale
set -eu

built=$(dirname "$1")/../share/ombrevale
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=null
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $1"
    cat "$work/log"
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 600); do
        if "${@:2}"; then return; fi
        sleep 0.1
    done
    fail "$1"
}

# refuses MESSAGE [VARIABLE=VALUE...]
refuses() {
    local status=0
    env "${@:2}" timeout 60 "$game" 2>"$work/log" || status=$?
    [[ $status == 1 && $(grep -c '^error: ' "$work/log") == 1 ]] && grep -q "$1" "$work/log" || fail "no refusal: $1"
}

# shows X Y RRGGBB. The display's memory is a file that ends with its pixels, blue first.
shows() {
    [[ $(tail -c $(((1200 * (1200 - $2) - $1) * 4)) "$work/Xvfb_screen0" | od -An -tx1 -N3 | awk '{print $3 $2 $1}') == "$3" ]]
}

click() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.1 mouseup 1; }

"$1" --help | grep -q '^Usage: ombrevale' && "$1" --version | grep -q '^Ombrevale [0-9]' || fail "no help or version"

# An installation of our own, which starts with a scene of two buttons.
game=$work/bin/ombrevale
install -D "$1" "$game"
refuses "asset folder"
mkdir -p "$work/share/ombrevale"
cp -rL "$built/assets" "$work/share/ombrevale/"
cp "$built/test-assets/scenes/Switchboard.json" "$work/share/ombrevale/assets/scenes/Boot.json"
refuses "no display" XDG_RUNTIME_DIR="$work"
refuses "OpenGL" SDL_VIDEODRIVER=dummy
echo '<fontconfig/>' >"$work/fonts.conf"
refuses "font" FONTCONFIG_FILE="$work/fonts.conf"

Xvfb -displayfd 3 -screen 0 1200x1200x24 -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
eventually "Xvfb does not start" test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

"$game" 2>"$work/log" &
player=$!
eventually "nothing is drawn" shows 600 600 ff0000
click 600 360
eventually "the button does not respond" shows 600 600 00ff00

# In a wide window the picture is 450 x 600, in the middle.
window=$(xdotool search --name '^Ombrevale$')
xdotool windowmove "$window" 0 0 windowsize "$window" 1000 600
eventually "the picture is not pillar-boxed" shows 735 20 121429
eventually "the picture does not follow the window" shows 715 20 00ff00
click 406 450
eventually "the button does not respond after resizing" shows 500 300 ff0000

# A second copy on the same data folder says in a window of its own that the game is already running, and ends.
# xdotool cannot match the message window's name, so it is told by being new.
xdotool search --onlyvisible --class '' | sort >"$work/windows"
timeout 60 "$game" 2>"$work/second" &
second=$!
new_window() { xdotool search --onlyvisible --class '' | sort | comm -13 "$work/windows" - | grep -m1 . >"$work/box"; }
eventually "a second copy shows no message" new_window
xdotool key --window "$(cat "$work/box")" Return
status=0
wait $second || status=$?
[[ $status == 1 ]] && grep -q 'already running' "$work/second" || fail "a second copy does not refuse to play"

kill -TERM $player
wait $player || fail "SIGTERM does not end the game cleanly"
! grep -q '^error: ' "$work/log" || fail "errors were logged"

# The game itself saves as it is ended, once its scene has run for a second. A slow machine is given longer.
for seconds in 5 15 45; do
    timeout --preserve-status $seconds "$1" 2>"$work/log" || fail "SIGTERM does not end the real game cleanly"
    if grep -qs '"lastTimeAppWasClosed": *"[0-9]' "$XDG_DATA_HOME/ombrevale/DefaultGameSave.json"; then exit 0; fi
done
fail "SIGTERM does not save the game"
