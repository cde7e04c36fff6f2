#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build on its seed corpus for a share of the fuzzing
# time, a few at a time, and fails when any of them finds a crash, a sanitizer report, a leak,
# a hang or runs out of memory. New inputs go to BUILD/work/<target>, so the seed corpus stays
# as committed; what a target found is kept as BUILD/<target>-crash-* and its log as
# BUILD/<target>.log.
#   scripts/fuzz.sh BUILD [SECONDS]    (SECONDS: the whole run's fuzzing time, default 120)
set -uo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:?usage: scripts/fuzz.sh BUILD [SECONDS]}")
seconds=${2:-120}

# Each target, its seed corpus in fuzz/corpus/ and its own options. The round trip lays text
# out, and the font caches grow with every new font name: libFuzzer's leak check after each
# new input would scan the whole heap every time, so leaks are looked for when it ends.
targets=(
  "rtf_reader_fuzz rtf"
  "rtf_round_trip_fuzz rtf -detect_leaks=0"
  "cp1250_fuzz cp1250"
  "list_file_fuzz list_file"
  "safe_name_fuzz safe_name"
  "markers_settings_fuzz markers_settings"
  "geometry_file_fuzz geometry_file"
  "results_file_fuzz results_file"
  "password_file_fuzz password_file"
)

# A few at a time, each for its share of the time, so the run takes about SECONDS whatever the
# machine; four keep the memory of the sanitizers within what a CI machine has.
slots=$(nproc)
[ "$slots" -gt 4 ] && slots=4
rounds=$(((${#targets[@]} + slots - 1) / slots))
share=$((seconds / rounds))
[ "$share" -lt 5 ] && share=5

export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
export QT_QPA_PLATFORM=offscreen

declare -A pids
failed=0
finish() {
    local name=$1
    if ! wait "${pids[$name]}"; then
        echo "fuzz: $name FAILED; the end of $build/$name.log:"
        tail -n 60 "$build/$name.log"
        failed=1
    fi
    # The closing statistics: inputs run and inputs a second.
    local runs rate
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/$name.log")
    echo "fuzz: $name ${runs:-?} inputs, ${rate:-?} a second"
}

running=()
for entry in "${targets[@]}"; do
    read -r name corpus options <<<"$entry"
    mkdir -p "$build/work/$name"
    # shellcheck disable=SC2086
    "$build/$name" $options -max_total_time="$share" -timeout=30 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$build/$name-" \
        "$build/work/$name" "$PWD/fuzz/corpus/$corpus" >"$build/$name.log" 2>&1 &
    pids[$name]=$!
    running+=("$name")
    if [ ${#running[@]} -ge "$slots" ]; then
        for r in "${running[@]}"; do finish "$r"; done
        running=()
    fi
done
for r in "${running[@]}"; do finish "$r"; done

[ "$failed" -eq 0 ] && echo "fuzz: every target held for ${share} s" || echo "fuzz: a target failed"
exit "$failed"
