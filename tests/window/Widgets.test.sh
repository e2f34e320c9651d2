# The widget kit answers a real mouse.
. "$(dirname "$0")/window.sh"

start_display
start_game sample-game Sample
click 440 920
click_music() {
    click 265 260
    sleep 0.3
    grep -q "music false" "$log"
}
eventually "a click on the switch" click_music
click 205 480
await_log "clicked Card1"
click 60 915
await_log "clicked ShopTab"
close_game
