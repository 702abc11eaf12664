#!/usr/bin/env bash
# Checks the include lines of every source against the layering:
#   engine/           engine headers, std and third-party (third-party only in .cpp files)
#   framework/core/   framework/core and the standard library only
#   framework/runtime framework, engine, std
#   game folders      game folders, framework, engine, std
# A quoted include names a path from the repository root; an angle include must be a
# standard header (no dot, no slash) unless the layer may see third-party code.
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2
game="app|economy|world|scene|characters|ui|sdk"
status=0

fail() { echo "layering: $1"; status=1; }

check() { # folder, allowed quoted prefixes (regex), third-party allowed in .cpp (0/1)
  local folder=$1 allowed=$2 third=$3
  [ -d "$folder" ] || return 0
  while IFS= read -r hit; do
    local file=${hit%%:*} rest=${hit#*:}
    local line=${rest%%:*} text=${rest#*:}
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      local inc=${BASH_REMATCH[1]}
      [[ $inc =~ ^($allowed)/ ]] || fail "$file:$line includes \"$inc\", which its layer may not see"
    elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      local inc=${BASH_REMATCH[1]}
      if [[ $inc == *.* || $inc == */* ]]; then
        if [[ $third == 1 && $file == *.cpp ]]; then :; else
          fail "$file:$line includes <$inc>: only the engine's .cpp files may include third-party headers"
        fi
      fi
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include' "$folder")
}

check engine "engine" 1
check framework/core "framework/core" 0
check framework/runtime "framework|engine" 0
for g in app economy world scene characters ui sdk; do
  check "$g" "$game|framework|engine" 0
done

[ $status -eq 0 ] && echo "layering: every include respects the layers"
exit $status
