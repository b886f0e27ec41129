#!/usr/bin/env bash
# Builds the library and the host, then analyses an example input file
# (default: examples/softclay_us.inp) and shows the end of its report: the
# summary of pile-head responses and the closing line that says how the
# analysis ended.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BUILD_TESTS=OFF
cmake --build build --target tarvo_cli
input=${1:-examples/softclay_us.inp}
status=0
./build/tarvo "$input" || status=$?
stem="${input%.*}"
if [ -f "$stem.report" ]; then
  echo
  # The summary runs from its heading block (the dash line above the heading)
  # to the maxima lines; the closing lines from the last line that tells how
  # the analysis ended to the end of the report.
  awk '
    /^ +Summary of Pile/ { in_summary = 1; summary = previous "\n" }
    in_summary { summary = summary $0 "\n" }
    /^Maximum pile-head rotation/ { in_summary = 0 }
    { previous = $0; line[NR] = $0 }
    /^(The analysis ended|No analysis was performed)/ { closing = NR }
    END {
      printf "%s", summary
      if (closing) { print ""; for (i = closing; i <= NR; ++i) print line[i] }
    }
  ' "$stem.report"
fi
echo "Report: $stem.report  Plot: $stem.plot  Messages: $stem.messages"
exit $status
