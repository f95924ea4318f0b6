#!/usr/bin/env bash
# The balance report: the play bot over seeds 1..10 (four at a time) from fresh games, each
# with its battle log, then per floor band (1-5, 6-10, 11-15, and each boss) the battles,
# the win rate, escapes, wipes and the damage taken per battle (mean and worst, as % of the
# party's whole maximum HP; food eaten in the fight lets it pass 100), for the party as the
# bot equips it. Exits 1 unless at least one seed beats the boss of floor 15.
# Four runs side by side play about 9,700 frames per second each (Release), so the default
# of 4,800,000 frames keeps a run under about 8.5 minutes.
#   tools/playbot/balance.sh [build dir]        (default build/release)
#   SEEDS="1 2 3" JOBS=4 OUT=/tmp/balance MAX_FRAMES=4800000 tools/playbot/balance.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
bot="$build/tools/playbot/playbot"
[ -x "$bot" ] || { echo "no $bot: build it first (cmake --build $build --target playbot)" >&2; exit 2; }
seeds=${SEEDS:-1 2 3 4 5 6 7 8 9 10}
jobs=${JOBS:-4}
out=${OUT:-$(mktemp -d /tmp/playbot-balance.XXXXXX)}
mkdir -p "$out"

printf '%s\n' $seeds | xargs -P "$jobs" -I{} sh -c \
  "'$bot' --seed {} --max-frames ${MAX_FRAMES:-4800000} --battle-log '$out/battles-{}.csv' > '$out/run-{}.txt' 2>&1 || true"

echo "seed  floor  time      stopped"
beaten=0
for s in $seeds; do
  f="$out/run-$s.txt"
  floor=$(sed -n 's/^floor reached: //p' "$f")
  secs=$(sed -n 's/^machine time: //p' "$f")
  why=$(sed -n 's/^stopped: //p' "$f" | cut -d';' -f1)
  printf '%-5s %-6s %-9s %s\n' "$s" "${floor:-?}" "${secs:-?}" "${why:-?}"
  [ "$why" = "the boss of floor 15 beaten" ] && beaten=$((beaten + 1))
done
echo

# seed,floor,boss,enemies,outcome,hp_lost,hp_lost_pct,turns
tail -q -n +2 "$out"/battles-*.csv | awk -F, '
  function band(f, boss) {
    if (boss) return "boss " f "F";
    if (f <= 5) return "1-5F"; if (f <= 10) return "6-10F"; return "11-15F";
  }
  {
    b = band($2, $3 == 1); n[b]++; turns[b] += $8
    if ($5 == "won") won[b]++; else if ($5 == "escaped") esc[b]++; else lost[b]++
    sum[b] += $7; if ($7 > worst[b]) worst[b] = $7
  }
  END {
    printf "%-9s %7s %6s %8s %6s %9s %9s %6s\n", "band", "battles", "won%", "escaped", "wipes", "hp mean%", "hp worst%", "turns"
    split("1-5F 6-10F 11-15F boss 5F boss 10F boss 15F", order, " ")
    for (i = 1; i <= 9; i++) {
      b = order[i]; if (b == "boss") { b = order[i] " " order[i + 1]; i++ }
      if (!(b in n)) { printf "%-9s %7d\n", b, 0; continue }
      printf "%-9s %7d %6.1f %8d %6d %9.1f %9.1f %6.1f\n", b, n[b], 100 * won[b] / n[b], esc[b], lost[b],
             sum[b] / n[b], worst[b], turns[b] / n[b]
    }
  }'
echo "(runs and battle logs in $out)"
echo "floor-15 boss beaten on $beaten of $(printf '%s\n' $seeds | wc -l) seeds"
[ "$beaten" -gt 0 ]
