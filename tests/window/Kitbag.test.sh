# The real game opens its window, takes the mouse and closes in order.
. "$(dirname "$0")/window.sh"

start_display
start_game kitbag Kitbag
xdotool getwindowgeometry "$window" | grep -q 540x960 || fail "the window is not 540 x 960"
click 270 480
drag 200 800 270 600
close_game
