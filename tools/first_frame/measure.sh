#!/bin/sh
# The time from starting a program under Xvfb to the return of its first buffer swap, with the return of its SDL calls on
# the way, over several runs of each program given, taken in turn. The medians go to standard output, each run to run.log.
#   tools/first_frame/measure.sh [-n RUNS] COMMAND...
# where COMMAND is a program with its arguments in one word, or "love" for an empty scene of LÖVE.
set -eu
runs=11
if [ "${1:-}" = -n ]; then runs=$2; shift 2; fi
here=$(cd "$(dirname "$0")" && pwd)
out=${FIRST_FRAME_OUT:-$here/../../build/first_frame}
mkdir -p "$out/data" "$out/love"
cc -O2 -shared -fPIC -o "$out/SwapClock.so" "$here/SwapClock.c" -ldl
cc -O2 -o "$out/launch" "$here/Launch.c"
printf 'function love.draw() end\n' >"$out/love/main.lua"

display=:$((90 + $$ % 900))
# In a session of its own, as a desktop's display server is: the scheduler shares the processor between sessions first,
# so a server in the program's session would be slowed by the program's own threads.
setsid Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
export DISPLAY=$display XDG_DATA_HOME=$out/data

: >"$out/run.log"
for round in $(seq 0 "$runs"); do
    index=0
    for command in "$@"; do
        index=$((index + 1))
        [ "$command" = love ] && command="love $out/love"
        # shellcheck disable=SC2086
        lines=$("$out/launch" "$out/SwapClock.so" $command 2>&1 >/dev/null | grep '^first-frame ' || true)
        # The first round only warms the caches.
        [ "$round" -gt 0 ] && printf '%s\n' "$lines" | sed "s|^first-frame|$index|" >>"$out/run.log"
    done
done

index=0
for command in "$@"; do
    index=$((index + 1))
    echo "$command"
    awk -v index_="$index" '$1 == index_ { ends[$2] = ends[$2] " " $4; begins[$2] = begins[$2] " " $3; if (!($2 in order)) order[$2] = ++count }
        END {
            for (name in order) names[order[name]] = name
            for (i = 1; i <= count; ++i) {
                name = names[i]
                printf "  %-24s from %7.1f to %7.1f ms (medians of %d)\n", name, median(begins[name]), median(ends[name]), split(ends[name], x, " ")
            }
        }
        function median(list,   values, n, i, j, t) {
            n = split(list, values, " ")
            for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (values[j] + 0 < values[i] + 0) { t = values[i]; values[i] = values[j]; values[j] = t }
            return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
        }' "$out/run.log"
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
