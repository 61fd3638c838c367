#!/bin/sh
# Usage: real-window.sh PROGRAM
# Plays the real program by mouse on a display of its own: a resize, a new game, a corridor, and quitting.
#
# The game cannot be asked what it shows, so each step is judged by the log or by the save that a trip home
# writes. A step that a slow machine has missed is tried again at a more leisurely pace.
set -eu

program=$1
scratch=$(mktemp -d)
log=$scratch/log
save=$scratch/tovimarnet/tovimarnet.dat
server=
game=
: >"$log"

clean_up() {
    [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT
trap 'exit 1' INT TERM

fail() {
    cat "$log"
    echo "FAILED: $*"
    exit 1
}

# Usage: within SECONDS CONDITION...
within() {
    deadline=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Usage: persist ACTION CONDITION
persist() {
    for pace in 1 2 4 8; do
        "$1" || fail "$1"
        within "$((2 * pace))" "$2" && return
        echo "$1 had no effect at a pace of $pace"
    done
    fail "$2"
}

logged() { grep -qF "$1" "$log"; }
saved() { grep -qs "$1" "$save"; }
has_quit() { ! kill -0 "$game" 2>/dev/null; }

# The first reset is that of the start-up.
has_new_game() { [ "$(grep -c 'Reset completed' "$log")" -ge 2 ]; }

# The cell outside the core's door, which is empty on the map.
corridor='"x":-1,"y":-2,"type":7,'
corridor_is_placed() { saved "$corridor"; }
corridor_is_built() { saved "$corridor"'[^}]*"constructed":true'; }

# The places below are those of the resized window.
width=1180
height=680

# Each waits for what it has set off to come to rest.
point_at() { xdotool mousemove --window "$window" "$1" "$2" sleep "$(((pace + 1) / 4)).3"; }
click() { point_at "$1" "$2" && xdotool click 1 sleep "$pace.1"; }

# Usage: drag X Y [X Y]...
drag() {
    point_at "$1" "$2"
    xdotool mousedown 1
    while shift 2 && [ $# -gt 0 ]; do
        point_at "$1" "$2"
    done
    xdotool mouseup 1
}

go_home() { click 40 30; }
resume() { click 540 342; }

start_new_game() {
    sleep "$((2 * pace))"
    click 350 342 # new game
    click 365 412 # normal
}

place_corridor() {
    [ "$pace" -eq 1 ] || resume
    drag 250 45 307 129 731 306 # out of the bar, and onto the tutorial's outline
    click 1100 505              # build room
    go_home
}

build_corridor() {
    resume
    xdotool keydown space sleep "$pace"
    drag 95 640 600 640 # from idle to construction
    xdotool sleep "$((2 * pace))" keyup space
    go_home
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$scratch/display" >>"$log" 2>&1 &
server=$!
within 60 test -s "$scratch/display" || fail "Xvfb did not start"
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

# SDL leaves the desktop's message bus to the end of the process, and the sanitizer takes that for a leak.
echo 'leak:libdbus-1.so' >"$scratch/leaks"
export LSAN_OPTIONS="suppressions=$scratch/leaks"

XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" >>"$log" 2>&1 &
game=$!
within 60 logged "stage size: 1280 x 720" || fail "no first frame"
window=$(xdotool search --onlyvisible --name '^tovimarnet$') || fail "no window"

xdotool windowsize "$window" "$width" "$height" windowfocus "$window"
within 30 logged "stage size: $width x $height" || fail "no new layout after the resize"

persist start_new_game has_new_game
persist place_corridor corridor_is_placed
persist build_corridor corridor_is_built

# Quitting has to write a save of its own, which it would skip straight after another.
rm "$save"
sleep 1
kill -TERM "$game"
within 60 has_quit || fail "SIGTERM was ignored"
wait "$game" || fail "the exit status was $?"
game=
corridor_is_built || fail "quitting did not save the corridor"
