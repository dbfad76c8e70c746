#!/usr/bin/env bash
# A bounded fuzzing run that fails on any crash or broken rule.
#   run-fuzzer.sh FUZZER SEED_DIR SECONDS [WORK_DIR]
# The seeds are only read; what the fuzzer finds goes to WORK_DIR (a fresh
# temporary folder by default). A failing input is printed in hex so that it
# can be saved into the seed folder and replayed: FUZZER FILE.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
work=${4:-$(mktemp -d)}
mkdir -p "$work/corpus" "$work/crashes"
log=$work/fuzz.log

rc=0
"$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/crashes/" "$work/corpus" "$seeds" \
    >"$log" 2>&1 || rc=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)
events=$(sed -n 's/^stat::events_played: *//p' "$log" | tail -n1)
cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*' "$log" | tail -n1 || true)
echo "fuzz: ${runs:-?} executions, ${events:-?} events in ${seconds} s (${speed:-?} executions/s), ${cov:-no coverage line}"

crashes=("$work"/crashes/*)
if ((rc != 0)) || [[ -e ${crashes[0]} ]]; then
    echo "fuzz: FAILED (exit $rc)" >&2
    tail -n 60 "$log" >&2
    for f in "${crashes[@]}"; do
        [[ -e $f ]] || continue
        echo "fuzz: failing input $f:" >&2
        od -An -tx1 -v "$f" >&2
    done
    exit 1
fi
grep -q '^Done [0-9]* runs' "$log" || { echo "fuzz: the run did not finish" >&2; tail -n 20 "$log" >&2; exit 1; }
