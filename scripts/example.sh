#!/usr/bin/env bash
# Builds the library and the host, then analyses an example input file
# (default: examples/softclay_us.inp) and shows the end of its report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BUILD_TESTS=OFF -DTARVO_BUILD_BENCH=OFF
cmake --build build --target tarvo_cli
input=${1:-examples/softclay_us.inp}
status=0
./build/tarvo "$input" || status=$?
stem="${input%.*}"
echo "Report: $stem.report  Plot: $stem.plot  Messages: $stem.messages"
exit $status
