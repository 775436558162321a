#!/usr/bin/env bash
# Cooks play every level at steady speed: alone, in parties of two and six under three seeds, and online beside two AI
# chefs under eight. At least 98 % of the matches must earn a star, and every match of each cuisine's first level.
#   scripts/play_every_level.sh [--measure] [JOBS]
# --measure also plays alone and in pairs fast (speed 1.5), with every tool upgraded, and both: the star thresholds of
# Assets/Sheets/levels.csv are set from those scores. The scores go to build/release/every_level.txt, one match a line:
#   level way players speed upgraded seed score stars threshold1 ... threshold9
set -euo pipefail
cd "$(dirname "$0")/.."

filter='All/EveryLevelTest.*'
if [ "${1:-}" = --measure ]; then
  filter='All/*:Fast/*:Upgraded/*:FastUpgraded/*'
  shift
fi
jobs=${1:-3}
[ "$jobs" -le 4 ] || jobs=4

source scripts/common.sh
build release match_tests >/dev/null
tests=build/release/bin/match_tests
[ -x "$tests" ] || tests=$(find build/release -name match_tests -type f | head -n 1)

logs=$(mktemp -d)
for shard in $(seq 0 $((jobs - 1))); do
  POTLUCK_EVERY_LEVEL=1 GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard \
    stdbuf -oL "$tests" --gtest_filter="$filter" --gtest_brief=1 >"$logs/$shard.txt" 2>&1 &
done
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done

grep -h '^\[measured\]' "$logs"/*.txt | cut -d' ' -f2- | sort >build/release/every_level.txt
grep -h -A3 '^\[  FAILED  \]\|Failure$' "$logs"/*.txt || true
rm -r "$logs"

# The worst seed of each level and way of steady play, and the share of matches that earned a star.
steady=$(awk '$4 == 1 && $5 == 0' build/release/every_level.txt)
awk '{ key = $1 " " $2
       if (!(key in worst) || $7 - $9 < worst[key]) { worst[key] = $7 - $9; seed[key] = $6 " scores " $7 }
       first[key] = $9 }
     END { for (key in worst) printf "%-16s worst seed %s, first star at %d\n", key, seed[key], first[key] }' \
  <<<"$steady" | sort
awk '{ played++; if ($8 > 0) starred++; else { missed++; if ($1 ~ /^..0000$/) firstMissed++ } }
     END { printf "%d matches of steady play, %.1f %% with a star; %d without, %d of them on a first level\n",
                  played, played ? 100 * starred / played : 0, missed, firstMissed
           exit !(played && starred >= 0.98 * played && firstMissed == 0) }' <<<"$steady" || failed=1
echo "$(wc -l <build/release/every_level.txt) matches played, scores in build/release/every_level.txt"
exit $failed
