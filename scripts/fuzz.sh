#!/usr/bin/env bash
# Builds the libFuzzer target with clang (AddressSanitizer, UndefinedBehaviorSanitizer,
# the standard library's assertions) and runs it for FUZZ_SECONDS (default 180).
# Fails on a crash, a sanitizer report or one run longer than 10 s; the input
# that found it is left as build-fuzz/findings/crash-* (or timeout-*, leak-*).
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ=1 scripts/deps.sh
build=${BUILD_DIR:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ ${CMAKE_EXTRA:-}
cmake --build "$build" --target tarvo_fuzz
# New inputs go to the first folder; the seeds are the examples and the tests' input files.
mkdir -p "$build/corpus" "$build/findings"
seeds=(examples)
while IFS= read -r dir; do seeds+=("$dir"); done < <(find tests -name '*.inp' -printf '%h\n' | sort -u)
"$build/tests/fuzz/tarvo_fuzz" -max_total_time="${FUZZ_SECONDS:-180}" -timeout=10 -rss_limit_mb=2048 \
  -dict=tests/fuzz/tarvo.dict -artifact_prefix="$build/findings/" -print_final_stats=1 \
  "$build/corpus" "${seeds[@]}"
