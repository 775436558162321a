#!/usr/bin/env bash
# Runs clang-tidy over the sources and the tests with the release build's compile commands, and prints each finding
# once. Quiet means nothing printed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
build release --quiet
run-clang-tidy-19 -p build/release -j "$(nproc)" -quiet "$PWD/(src|tests)/" 2>/dev/null | grep -E '(warning|error):' | sort -u || true
