#!/usr/bin/env bash
# Screenshots of every panel drawn over the play screen in a 540 x 960 window, in English and
# Chinese (level reward with and without a row, HR office, robot dock, ad offer, confirm,
# settings, toast, flying icons): scripts/panel_screenshots.sh [FOLDER], default build/panels.
# Uses the ./test build; without a display it runs under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build/panels}" && cd "${1:-$root/build/panels}" && pwd)
program="$root/build/tests/test_ui"
[ -x "$program" ] || { echo "no $program: run ./test first" >&2; exit 1; }
run=("$program" --gtest_filter='Languages/PanelsWindowTest.*')
if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"); fi
if ! log=$(SALON_PANELS_SCREENSHOT="$out/" "${run[@]}" 2>&1); then
  echo "$log" | tail -40 >&2
  exit 1
fi
ls "$out"/*.png
