# One seeded campaign, played by the native build and by this one: the same battles leave the same stored results.
# Arguments: the native playtest, this build's playtest, and the emulator that runs it.
set -eu
native=$1
emulated=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'launch\nautoplay worlds 3\ndump store\n' >"$scratch/campaign.playtest"

"$native" --seed 11 "$scratch/campaign.playtest" >"$scratch/native.txt"
"$@" "$emulated" --seed 11 "$scratch/campaign.playtest" >"$scratch/emulated.txt"
grep -q "^world 2 attempt .* won" "$scratch/native.txt" || { cat "$scratch/native.txt"; echo "FAILED: no campaign"; exit 1; }
native_hash=$(sha256sum <"$scratch/native.txt")
emulated_hash=$(sha256sum <"$scratch/emulated.txt")
echo "native:   $native_hash"
echo "emulated: $emulated_hash"
[ "$native_hash" = "$emulated_hash" ] || { diff "$scratch/native.txt" "$scratch/emulated.txt"; exit 1; }
