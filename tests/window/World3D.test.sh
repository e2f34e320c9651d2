# The board and the lake draw in a real window at both its sizes, and a real mouse finds the cells of the board through its
# camera and the lake through the other.
. "$(dirname "$0")/window.sh"

# bluish X Y
bluish() { seen "$1" "$2" | awk '{ exit !($3 > $1 + 40 && $3 > 150) }'; }

start_display
start_game sample-game Sample
click 305 920   # 3D
await_log "world in 3D"
eventually "the board" greenish 270 560
eventually "the lake" bluish 270 900
click 270 320
await_log "pointed at cell 0,4"

xdotool windowsize --sync "$window" 768 1024
eventually "the board at 768 by 1024" greenish 384 600
eventually "the lake at 768 by 1024" bluish 384 990
click 384 900
await_log "pointed at the lake"
close_game
