# A game that cannot run says why in one line, and exits with 1.
. "$(dirname "$0")/window.sh"

# refuses WORDS COMMAND...
refuses() {
    words=$1
    shift
    status=0
    timeout 60 "$@" 2>"$log" || status=$?
    [ "$status" = 1 ] || fail "exit code $status where \"$words\" was expected"
    grep -q "^Kitbag cannot run: .*$words" "$log" || fail "no message about \"$words\""
}

refuses "no display" env -u DISPLAY $emulator "$programs/kitbag"
refuses "OpenGL ES 3" env SDL_VIDEODRIVER=dummy $emulator "$programs/kitbag"
cp "$programs/kitbag" "$scratch"
refuses '"content" folder' $emulator "$scratch/kitbag"
