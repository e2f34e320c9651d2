# Where no folder for saved games can be made, the game says so and runs all the same.
. "$(dirname "$0")/window.sh"

start_display
XDG_DATA_HOME=$log/no-folder $emulator "$programs/kitbag" 2>"$log" &
game=$!
await_log "progress will not be kept"
await_log "All modules are initialized"
close_game
