# The real game opens its window, does without speakers, takes the mouse and closes in order.
. "$(dirname "$0")/window.sh"

start_display
ALSOFT_DRIVERS=none
start_game kitbag Kitbag
await_log "No audio device was found"
xdotool getwindowgeometry "$window" | grep -q 540x960 || fail "the window is not 540 x 960"
click 270 480
drag 200 800 270 600
close_game
