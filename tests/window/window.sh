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
# Without a session bus, SDL's video start has D-Bus launch one for the X display, and that start now and then never
# answered on a crowded machine, so that the game hung before its window opened. A bus that is plainly not there fails
# at once, and SDL goes on without it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"
: >"$log"

fail() {
    echo "FAILED: $*"
    cat "$log"
    describe_game
    exit 1
}

# What the game was doing when a test gave up on it, for the report of a failure.
describe_game() {
    [ -n "$game" ] && kill -0 "$game" 2>/dev/null || return 0
    echo "--- the game's state:"
    ps -o pid,stat,etime,time,wchan:32,args -p "$game" || true
    if [ -n "${DISPLAY:-}" ]; then xwininfo -root -children 2>&1 | tail -n +6 || true; fi
    if command -v gdb >/dev/null; then
        timeout 60 gdb -p "$game" -batch -nx -ex "thread apply all bt 12" 2>/dev/null | grep -E "^(Thread|#)" | head -80 || true
    fi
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
    launch_game "$@"
    if ! game_opened "$2" "${3:-$2}"; then
        # Should a start show no window for a minute, say what it was doing, and try once more from a fresh data folder,
        # so that one lost start is not taken for a broken game.
        echo "warning: $1 opened no window within a minute; its state, and a second start:"
        describe_game
        kill -KILL "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        rm -rf "$XDG_DATA_HOME"
        launch_game "$@"
        eventually "the store" test -e "$XDG_DATA_HOME/${3:-$2}/store.backup"
        eventually "the window" find_window "$2"
    fi
    xdotool windowfocus "$window"
}

launch_game() {
    (cd / && exec $emulator "$programs/$1") 2>"$log" &
    game=$!
}

# game_opened TITLE DATA_FOLDER: whether the game made its store and showed its window within a minute.
game_opened() {
    what="the window"
    for _ in $(seq 600); do
        if test -e "$XDG_DATA_HOME/$2/store.backup" && find_window "$1"; then return 0; fi
        game_alive
        sleep 0.1
    done
    return 1
}

# seen X Y: the window's pixel from its top left, as "R G B".
seen() {
    xwd -id "$window" -silent >"$scratch/window.xwd"
    python3 - "$scratch/window.xwd" "$1" "$2" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], 'rb').read()
fields = struct.unpack('>25I', data[:100])
header, width, bits, line, colours = fields[0], fields[4], fields[11], fields[12], fields[19]
x, y = int(sys.argv[2]), int(sys.argv[3])
start = header + 12 * colours + y * line + x * bits // 8
pixel = int.from_bytes(data[start:start + 4], 'little' if fields[7] == 0 else 'big')
print(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255)
PYTHON
}

# greenish X Y: whether that pixel is mostly green.
greenish() { seen "$1" "$2" | awk '{ exit !($2 > $1 + 40 && $2 > $3 + 40) }'; }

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
