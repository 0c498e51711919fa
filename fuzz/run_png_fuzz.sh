#!/bin/sh
# Builds the PNG reader's fuzz target with clang (libFuzzer and
# AddressSanitizer) and runs it for a fixed number of runs.
# Usage: fuzz/run_png_fuzz.sh [runs] [build folder]
set -e
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../src"
runs=${1:-200000}
out=${2:-"$here/../build-fuzz"}
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ not found: PNG fuzzing skipped"
    exit 0
fi
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION \
    -I"$src" "$here/png_fuzz.cpp" "$src/video/png.cpp" "$src/core/errorlog.cpp" -lz -o "$out/png_fuzz"
# A few valid seeds so the fuzzer starts from real images.
if [ -d "$here/seeds" ]; then cp -n "$here"/seeds/* "$out/corpus/" 2>/dev/null || true; fi
"$out/png_fuzz" -runs="$runs" -seed=1 -max_len=4096 "$out/corpus"
