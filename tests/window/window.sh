# What the tests of the real window share. They get the folder of the programs as their argument, and the emulator that
# runs them where they were built for another processor, and run on an X server of their own with a data folder of their own.
set -eu
programs=$1
emulator=${2:-}
scratch=$(mktemp -d)
log=$scratch/log
server='' game=''
trap 'kill $game $server 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME="$scratch/data" ALSOFT_DRIVERS=null LANG=C LC_ALL=C
: >"$log"

fail() {
    echo "FAILED: $*"
    cat "$log"
    exit 1
}

# Fails at once, with its exit status, when the game has ended by itself.
game_alive() {
    if [ -n "$game" ] && ! kill -0 "$game" 2>/dev/null; then
        wait "$game" && status=0 || status=$?
        game=''
        fail "the game ended with exit code $status while the test waited for $what"
    fi
}

# eventually WHAT COMMAND...: tries the command for up to a minute.
eventually() {
    what=$1
    shift
    for _ in $(seq 600); do
        if "$@"; then return; fi
        game_alive
        sleep 0.1
    done
    fail "waited in vain for $what"
}

await_log() {
    eventually "\"$1\" in the log" grep -qF "$1" "$log"
}

# On this desktop a game's window opens at 540 x 960.
start_display() {
    Xvfb -displayfd 3 -noreset -screen 0 1600x1080x24 3>"$scratch/display" 2>/dev/null &
    server=$!
    eventually "the X server" test -s "$scratch/display"
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
}

find_window() {
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
}

# start_game PROGRAM TITLE [DATA_FOLDER]
start_game() {
    (cd / && exec $emulator "$programs/$1") 2>"$log" &
    game=$!
    eventually "the store" test -e "$XDG_DATA_HOME/${3:-$2}/store.backup"
    eventually "the window" find_window "$2"
    xdotool windowfocus "$window"
}

# Points are the window's pixels from its top left.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# drag X Y TO_X TO_Y
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.3 \
        mousemove --window "$window" "$3" "$4" sleep 0.3 mouseup 1
}

# The game must end in order, and without an error in its log.
close_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with exit code $?"
    game=''
    if grep -q '^error:' "$log"; then fail "the game logged an error"; fi
}
