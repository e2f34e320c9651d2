# The board and the lake draw in a real window at both its sizes, and a real mouse finds the cells of the board through its
# camera and the lake through the other.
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

# greenish X Y, bluish X Y
greenish() { seen "$1" "$2" | awk '{ exit !($2 > $1 + 40 && $2 > $3 + 40) }'; }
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
