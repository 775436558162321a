#!/usr/bin/env bash
# Cooks play every level at steady speed: alone, in parties of two and six under three seeds, and online beside two AI
# chefs under eight. The run passes when
#   at least 98 % of the matches earn a star, and 99 % of the online ones;
#   every match of each cuisine's first level earns one, and none scores 0;
#   every match reaches the score board;
#   in no match is one item passed back to its giver within 3 s more than 5 times, does a chef idle over 10 s, or does
#   a tool's slot stay locked and empty over 10 s.
#   scripts/play_every_level.sh [--measure] [--online] [--seeds FIRST-LAST] [JOBS]
# --online plays only the online matches; --seeds plays every way under those seeds instead of its own, such as
# --seeds 9001-9064, which no other run uses.
# --measure also plays alone and in pairs fast (speed 1.5), with every tool upgraded, and both: the star thresholds of
# Assets/Sheets/levels.csv are set from those scores. The scores go to build/release/every_level.txt, one match a line:
#   level way players speed upgraded seed score stars threshold1 ... threshold9
# and what was watched to build/release/every_level_watch.txt:
#   level way speed upgraded seed ended bounces longest-idle-chef longest-locked-tool | worst bounce | idle | lock
set -euo pipefail
cd "$(dirname "$0")/.."

suites='All'
ways='*'
seeds=
jobs=3
while [ $# -gt 0 ]; do
  case "$1" in
    --measure) suites='All:Fast:Upgraded:FastUpgraded' ;;
    --online) ways='*_Online_*' ;;
    --seeds) seeds=$2; shift ;;
    *) jobs=$1 ;;
  esac
  shift
done
[ "$jobs" -le 4 ] || jobs=4
if [ -n "$seeds" ] && ! [[ "$seeds" =~ ^[0-9]+-[0-9]+$ ]]; then
  echo "--seeds takes FIRST-LAST, such as 9001-9064" >&2
  exit 2
fi
filter=$(tr ':' '\n' <<<"$suites" | sed "s|.*|&/EveryLevelTest.CooksEarnAStar/$ways|" | paste -sd:)

source scripts/common.sh
build release -j3 match_tests >/dev/null
tests=build/release/bin/match_tests
[ -x "$tests" ] || tests=$(find build/release -name match_tests -type f | head -n 1)
export POTLUCK_EVERY_LEVEL=1
[ -z "$seeds" ] || export POTLUCK_SEEDS=$seeds

logs=$(mktemp -d)
trap 'rm -r "$logs"' EXIT
"$tests" --gtest_filter="$filter" --gtest_list_tests |
  awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' >"$logs/planned.txt"
for shard in $(seq 0 $((jobs - 1))); do
  GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard \
    stdbuf -oL "$tests" --gtest_filter="$filter" --gtest_brief=1 >"$logs/$shard.txt" 2>&1 &
done
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done

grep -h '^\[measured\]' "$logs"/[0-9]*.txt | cut -d' ' -f2- | sort >build/release/every_level.txt
grep -h '^\[watched\]' "$logs"/[0-9]*.txt | cut -d' ' -f2- | sort >build/release/every_level_watch.txt
grep -h -A3 'Failure$' "$logs"/[0-9]*.txt >build/release/every_level_failures.txt || true
grep -h '^\[  FAILED  \] .*, where' "$logs"/[0-9]*.txt | sed 's/, where.*//' | sort -u >"$logs/failed.txt" || true

# Each match by the name that plays it again, with its score and what was watched; a planned match with neither did
# not come to its end.
awk -v seeds="$seeds" -v tests="$tests" -v planned="$logs/planned.txt" -v failedList="$logs/failed.txt" \
  -v scores=build/release/every_level.txt '
  function name(level, way, speed, upgraded, seed) {
    return (speed > 1 ? (upgraded ? "FastUpgraded" : "Fast") : (upgraded ? "Upgraded" : "All")) \
           "/EveryLevelTest.CooksEarnAStar/" level "_" way (speed > 1 ? "_Fast" : "") (upgraded ? "_Upgraded" : "") \
           "_Seed" seed
  }
  function again(test, seed) {
    return "POTLUCK_EVERY_LEVEL=1" (seeds != "" ? " POTLUCK_SEEDS=" seed "-" seed : "") " " tests \
           " --gtest_filter=\047" test "\047"
  }
  FILENAME == planned { want[$1] = 1; order[++planCount] = $1; next }
  FILENAME == failedList { sub(/^\[  FAILED  \] /, ""); gtestFailed[$0] = 1; next }
  FILENAME == scores {
    test = name($1, $2, $4, $5, $6); score[test] = $7; stars[test] = $8; first[test] = $9
    if ($4 == 1 && $5 == 0) steady[test] = 1
    level[test] = $1; way[test] = $2; seedOf[test] = $6
    next
  }
  {
    test = name($1, $2, $3, $4, $5); ended[test] = $6; bounces[test] = $7; idle[test] = $8; locked[test] = $9
    level[test] = $1; way[test] = $2; seedOf[test] = $5
    split($0, parts, " [|] "); why[test] = "bounce " parts[2] "; idle " parts[3] "; lock " parts[4]
  }
  END {
    for (i = 1; i <= planCount; i++) {
      test = order[i]
      if (!(test in ended) && !(test in score)) { unfinished++; fault[test] = fault[test] " never-ended"; continue }
      if (ended[test] == 0) { unfinished++; fault[test] = fault[test] " never-reached-the-score-board" }
      if (!(test in score)) continue
      if (score[test] == 0) { zeros++; fault[test] = fault[test] " scored-0" }
      if (bounces[test] > 5) { bounced++; fault[test] = fault[test] " bounced-" bounces[test] }
      if (idle[test] > 10) { idled++; fault[test] = fault[test] " chef-idle-" idle[test] "s" }
      if (locked[test] > 10) { locks++; fault[test] = fault[test] " tool-locked-empty-" locked[test] "s" }
      if (!(test in steady)) continue
      key = level[test] " " way[test]; played[key]++; all++
      online = way[test] == "Online"; onlinePlayed += online
      if (stars[test] > 0) { starred[key]++; allStarred++; onlineStarred += online }
      else if (level[test] ~ /^..0000$/) { firstMissed++; fault[test] = fault[test] " first-level-starless" }
      else note[test] = "starless"
      margin = score[test] - first[test]
      if (!(key in worst) || margin < worst[key]) { worst[key] = margin; worstSeed[key] = seedOf[test] " scores " score[test] }
      firstAt[key] = first[test]
      sumBounces[key] += bounces[test]; if (bounces[test] > maxBounces[key]) maxBounces[key] = bounces[test]
      if (idle[test] > maxIdle[key]) maxIdle[key] = idle[test]
      if (locked[test] > maxLocked[key]) maxLocked[key] = locked[test]
    }
    printf "%-16s %7s %6s %-22s %6s %8s %7s %8s\n", "level way", "matches", "star%", "worst seed", "first", "bounces", "idle s", "locked s"
    for (key in played) {
      printf "%-16s %7d %5.1f%% %-22s %6d %4d/%-3d %7.1f %8.1f\n", key, played[key], 100 * starred[key] / played[key],
             worstSeed[key], firstAt[key], sumBounces[key], maxBounces[key], maxIdle[key], maxLocked[key] | "sort"
    }
    close("sort")
    print ""
    for (i = 1; i <= planCount; i++) {
      test = order[i]
      if ((test in gtestFailed) && !(test in fault)) fault[test] = " failed"
      if (test in fault) printf "FAILING%s: %s\n", fault[test], test
      else if (test in note) printf "%s (score %d of %d): %s\n", note[test], score[test], first[test], test
      else continue
      printf "    %s\n", again(test, seedOf[test])
      if (test in why) printf "    %s\n", why[test]
    }
    printf "\n%d matches of steady play, %.1f %% with a star; %d online, %.1f %% with a star\n", all,
           all ? 100 * allStarred / all : 0, onlinePlayed, onlinePlayed ? 100 * onlineStarred / onlinePlayed : 0
    printf "first levels without a star %d, zero scores %d, unfinished %d, bouncing %d, chefs idle %d, tools locked %d\n",
           firstMissed, zeros, unfinished, bounced, idled, locks
    ok = all && allStarred >= 0.98 * all && onlineStarred >= 0.99 * onlinePlayed && !firstMissed && !zeros && \
         !unfinished && !bounced && !idled && !locks
    exit !ok
  }' "$logs/planned.txt" "$logs/failed.txt" build/release/every_level.txt build/release/every_level_watch.txt ||
  failed=1
echo "$(wc -l <build/release/every_level.txt) matches played, scores in build/release/every_level.txt," \
  "what failed in build/release/every_level_failures.txt"
exit $failed
