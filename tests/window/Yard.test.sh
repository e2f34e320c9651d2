# The yard draws in a real window at both its sizes, and a real mouse sets the hero to work at a tree and a chest, takes
# its work token away and gives it back, and sends it against the foe.
. "$(dirname "$0")/window.sh"

start_display
start_game sandbox Yard Kitbag
eventually "the yard's grass" greenish 200 620
eventually "the grass at the foot of the window" greenish 100 880
click 125 359   # the left tree
await_log "Hero starts harvesting TreeLeft"
click 155 143   # the chest
await_log "Hero starts filling Chest"
click 270 913   # the work button
await_log "work pass revoked"
click 270 913
await_log "work pass granted"

xdotool windowsize --sync "$window" 768 1024
eventually "the yard at 768 by 1024" greenish 384 600
click 540 800   # the foe in its camp
await_log "attacking Foe"
await_log "Foe health 20"
close_game
