# Real mouse and key events reach the right controls, also between the bars of a wide window.
. "$(dirname "$0")/window.sh"

start_display
start_game sample-game Sample
click 100 100
await_log "clicked Play"

click 415 100
sleep 1
xdotool type "kit"
sleep 1
xdotool key Return
await_log "typed kit"

# The game now has the middle 600 pixels, and its canvas the middle 450 of those.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1400 800
click_first_row() {
    click 558 165
    grep -q "clicked Row 1" "$log"
}
eventually "a click on the first row" click_first_row

xdotool click --repeat 20 --delay 20 5
await_log "scrolled to the end"
close_game
