#!/usr/bin/env bash
# Configures (once) and builds incrementally. Usage: scripts/build.sh <build dir> [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
launcher=()
if command -v ccache >/dev/null; then
  # One cache for every checkout: paths below the checkout's parent are hashed relative.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
  export CCACHE_NOHASHDIR=true
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Configuring again is quick and picks up options changed since the directory was made.
cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
# CMAKE_BUILD_PARALLEL_LEVEL caps the jobs on a shared machine (default: every core).
cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
