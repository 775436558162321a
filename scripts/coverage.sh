#!/usr/bin/env bash
# Runs every test with clang's source-based coverage and lists, file by file, the functions of src/ that never ran.
# A tool for finding untried code, not a target: CI does not run it. Takes the `coverage` preset's build folder.
#   scripts/coverage.sh [ctest arguments...]      e.g. -R Journey to count the journeys only
# Writes build/coverage/summary.txt (lines and functions run, per file) and build/coverage/unrun.txt.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

out=build/coverage
build coverage -j3
rm -rf "$out/profiles"
mkdir -p "$out/profiles"
# Every process the tests start (the game, the server, the simulator) writes its own counts.
LLVM_PROFILE_FILE="$PWD/$out/profiles/%p-%m.profraw" \
  ctest --test-dir "$out" -j3 --timeout 1200 -E '^Fuzz\.' "$@" >"$out/ctest.log" 2>&1 || echo "Some tests failed: $out/ctest.log"
llvm-profdata-19 merge -sparse -o "$out/all.profdata" "$out"/profiles/*.profraw

objects=()
for program in "$out"/bin/*; do
  [ -x "$program" ] && objects+=(-object "$program")
done
filter=(-ignore-filename-regex='^/usr/|/tests/|/build/')
llvm-cov-19 report -instr-profile="$out/all.profdata" "${objects[@]}" "${filter[@]}" >"$out/summary.txt"
llvm-cov-19 export -format=text -skip-expansions -instr-profile="$out/all.profdata" "${objects[@]}" "${filter[@]}" |
  python3 scripts/unrun_functions.py "$PWD/" >"$out/unrun.txt"
tail -1 "$out/summary.txt"
echo "Functions never run: $(grep -c '^  ' "$out/unrun.txt") (in $out/unrun.txt)"
