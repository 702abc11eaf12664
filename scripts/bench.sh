#!/usr/bin/env bash
# Builds the Release configuration in build-release and runs the benchmark programs.
# Usage: scripts/bench.sh [program...] [-- benchmark options]
#   scripts/bench.sh                      every program in bench/
#   scripts/bench.sh kernel_bench prefs_bench -- --benchmark_filter=Pool
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-release"
"$root/scripts/install_deps.sh"
"$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release
programs=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do programs+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
if [ ${#programs[@]} -eq 0 ]; then
  for program in "$dir"/bench/*_bench; do programs+=("$(basename "$program")"); done
fi
echo "build type: $(grep -m1 '^CMAKE_BUILD_TYPE' "$dir/CMakeCache.txt" | cut -d= -f2)"
cd "$dir"
for program in "${programs[@]}"; do
  echo "== $program"
  "$dir/bench/$program" "$@"
done
