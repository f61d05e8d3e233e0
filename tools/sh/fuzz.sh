#!/usr/bin/env bash
# Bounded fuzzing of the scale decoders and the packet framer, and of the station's code reading: a small clang build of their sources alone
# (build/fuzz) and about a minute of libFuzzer on them. ./run test calls it after the whole test suite.
#   VEMRA_FUZZ_SEGUNDOS   fuzzing time in seconds (default 50)
#   VEMRA_FUZZ_ETIQUETAS_SEGUNDOS   the code reading's fuzzing time (default 20)
# A failing input is kept as build/fuzz/crash-* (or leak-*, timeout-*); replay it with
#   build/fuzz/fuzz_decoders build/fuzz/crash-...
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=$root/build/fuzz
mkdir -p "$dir"
(
  flock 9
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root/tools/fuzz" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      >"$dir/configure.log" || { cat "$dir/configure.log" >&2; exit 1; }
  fi
  cmake --build "$dir" -j "$(nproc)" >"$dir/build.log" || { cat "$dir/build.log" >&2; exit 1; }
) 9>"${VEMRA_BUILD_LOCK:-/tmp/vemra-build.lock}"  # the one lock of every build on this machine

corpus=$(mktemp -d /tmp/vemra-fuzz.XXXXXX)
trap 'rm -rf "$corpus"' EXIT
echo "Fuzzing the scale decoders for ${VEMRA_FUZZ_SEGUNDOS:-50} s"
if "$dir/fuzz_decoders" -max_total_time="${VEMRA_FUZZ_SEGUNDOS:-50}" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
     -artifact_prefix="$dir/" -print_final_stats=1 "$corpus" "$root/tools/fuzz/corpus" >"$dir/fuzz.log" 2>&1; then
  grep -E '^stat::number_of_executed_units|^Done' "$dir/fuzz.log" || true
else
  tail -60 "$dir/fuzz.log" >&2
  echo "fuzzing found a failure; the input is in $dir" >&2
  exit 1
fi

etiquetas=$(mktemp -d /tmp/vemra-fuzz.XXXXXX)
trap 'rm -rf "$corpus" "$etiquetas"' EXIT
echo "Fuzzing the station's code reading for ${VEMRA_FUZZ_ETIQUETAS_SEGUNDOS:-20} s"
if "$dir/fuzz_etiquetas" -max_total_time="${VEMRA_FUZZ_ETIQUETAS_SEGUNDOS:-20}" -timeout=5 -rss_limit_mb=2048 \
     -max_len=20000 -artifact_prefix="$dir/" -print_final_stats=1 "$etiquetas" "$root/tools/fuzz/corpus_etiquetas" \
     >"$dir/fuzz_etiquetas.log" 2>&1; then
  grep -E '^stat::number_of_executed_units|^Done' "$dir/fuzz_etiquetas.log" || true
else
  tail -60 "$dir/fuzz_etiquetas.log" >&2
  echo "fuzzing found a failure; the input is in $dir" >&2
  exit 1
fi
