# The yard draws in a real window at both its sizes, and a real mouse sets the hero to work at a tree and a chest, takes
# its work token away and gives it back, and sends it against the foe.
. "$(dirname "$0")/window.sh"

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

greenish() { seen "$1" "$2" | awk '{ exit !($2 > $1 + 40 && $2 > $3 + 40) }'; }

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
