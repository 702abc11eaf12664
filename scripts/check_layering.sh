#!/usr/bin/env bash
# Checks the include lines of every source against the layers in cmake/layers.txt (the list
# CMake links the libraries from). A folder may include its own headers and those of the
# layers below it that it builds on, directly or through another layer; the executables in
# apps/ may include every layer. A quoted include names a path from the repository root; an
# angle include must be a standard header (no dot, no slash) except in the engine's .cpp files.
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2
list=cmake/layers.txt
status=0

declare -A folder_of sees
order=()
while read -r target folder deps; do
    [[ -z $target || $target == \#* ]] && continue
    deps=${deps%%#*}
    folder_of[$target]=$folder
    visible=""
    for dep in $deps; do
        if [[ -z ${folder_of[$dep]:-} ]]; then
            echo "layering: $list: layer '$target' builds on '$dep', which is not listed above it"
            exit 2
        fi
        visible+=" ${folder_of[$dep]}${sees[$dep]}"
    done
    sees[$target]=$(tr ' ' '\n' <<<"$visible" | sed '/^$/d' | sort -u | sed 's/^/ /' | tr -d '\n')
    order+=("$target")
done <"$list"

fail() { echo "layering: $1"; status=1; }

check() { # folder, its layer's name, folders it may see (space separated), third-party in .cpp (0/1)
    local folder=$1 layer=$2 allowed=$3 third=$4
    [ -d "$folder" ] || return 0
    local pattern
    pattern="^($(sed 's/^ *//; s/ *$//; s/ \+/|/g' <<<"$folder $allowed"))/"
    while IFS= read -r hit; do
        local file=${hit%%:*} rest=${hit#*:}
        local line=${rest%%:*} text=${rest#*:}
        if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            local inc=${BASH_REMATCH[1]}
            if ! [[ $inc =~ $pattern ]]; then
                local seen=${allowed# }
                fail "$file:$line includes \"$inc\": the $layer layer ($folder/) sees only ${seen:-the standard library} (see $list)"
            fi
        elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
            local inc=${BASH_REMATCH[1]}
            if [[ $inc == *.* || $inc == */* ]] && ! [[ $third == 1 && $file == *.cpp ]]; then
                fail "$file:$line includes <$inc>: only the engine's .cpp files may include third-party headers"
            fi
        fi
    done < <(grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include' "$folder")
}

all=""
for target in "${order[@]}"; do
    folder=${folder_of[$target]}
    third=0
    [[ $target == engine ]] && third=1
    check "$folder" "$target" "${sees[$target]}" "$third"
    all+=" $folder"
done
check apps apps "$all" 1

[ $status -eq 0 ] && echo "layering: every include respects the layers in $list"
exit $status
