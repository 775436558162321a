#!/usr/bin/env bash
# Cooks play every level: alone, in parties of two and six, and online beside two AI chefs, and each earns a star.
#   scripts/play_every_level.sh [--measure] [JOBS]
# --measure also plays alone and in pairs fast (speed 1.5), with every tool upgraded, and both: the star thresholds of
# Assets/Sheets/levels.csv are set from those scores. The scores go to build/release/every_level.txt, one match a line:
#   level way players speed upgraded score stars threshold1 ... threshold9
set -euo pipefail
cd "$(dirname "$0")/.."

filter='All/EveryLevelTest.*'
if [ "${1:-}" = --measure ]; then
  filter='All/*:Fast/*:Upgraded/*:FastUpgraded/*'
  shift
fi
jobs=${1:-3}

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
echo "$(wc -l <build/release/every_level.txt) matches played, scores in build/release/every_level.txt"
rm -r "$logs"
exit $failed
