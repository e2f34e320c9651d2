# A new player packs the bag and starts the first wave with a real mouse.
. "$(dirname "$0")/window.sh"

start_display
start_game kitbag Kitbag

# The tutorial refuses every move but the one that it is teaching, so going round finds each move's moment on a machine
# of any speed. The wave can start only once all of them have been made.
for _ in $(seq 40); do
    click 270 796          # Continue
    drag 205 780 234 464   # the knife into the bag
    drag 270 780 154 544   # the soldier
    drag 217 446 234 571   # the knife beside the soldier
    click 446 909          # Battle
    if grep -qF game_started "$log"; then break; fi
done
grep -qF game_started "$log" || fail "the first wave never started"
close_game
