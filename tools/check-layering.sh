#!/usr/bin/env bash
# Fails when the source tree breaks the layering that README.md's Layout promises:
#   - a library folder includes a header of its own row or a row above (other than its own
#     folder), or of a folder outside the layering (tests/, bench/, tools/, resources/);
#   - a library folder's CMakeLists.txt links a tessavon_ library of such a folder;
#   - a file whose name does not end in _win32.cpp includes <windows.h> or one of the Win32
#     headers that stand for it.
# Usage: tools/check-layering.sh [source root]; the root defaults to the script's repository.
# Prints one line per breach and exits 1 when there is any.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# The rows, lowest first; raster and host share a row, so neither may include the other.
declare -A row=([state]=0 [raster]=1 [host]=1 [colouring]=2 [document]=3 [shell]=4)

# Every C++ file of the tree; the build folders are made from it, and the fixtures are data that
# the tests read, not code that is built.
mapfile -t sources < <(find . \( -path ./build -o -path './build-*' -o -path ./.git \
    -o -path ./tests/fixtures \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print |
    sed 's|^\./||' | sort)

breaches=0
breach() {
    echo "layering: $*"
    breaches=$((breaches + 1))
}

# Sets target to the folder that a quoted include names, seen from the including file's folder:
# "a/b.h" from the project root (the one include folder), "b.h" and "../a/b.h" from the file's
# own folder, where the compiler looks first.
included_folder() {
    local from=$1 path=$2
    case $path in
    ../*) path=$(realpath -m --relative-to=. "$from/$path") ;;
    */*) [ -d "${path%%/*}" ] || path=$from/$path ;;
    *) path=$from/$path ;;
    esac
    target=${path%%/*}
}

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]'
for file in "${sources[@]}"; do
    folder=${file%%/*}
    while IFS= read -r line; do
        number=${line%%:*}
        [[ ${line#*:} =~ $include_pattern ]] || continue
        bracket=${BASH_REMATCH[1]}
        path=${BASH_REMATCH[2]}
        name=${path##*/}
        case ${name,,} in
        windows.h | windowsx.h | windef.h | winbase.h | winuser.h | wingdi.h | mmsystem.h | \
            commdlg.h | shellapi.h)
            [[ $file == *_win32.cpp ]] ||
                breach "$file:$number includes <$path>, which only *_win32.cpp files may"
            ;;
        esac
        [ -n "${row[$folder]+set}" ] || continue
        if [ "$bracket" = '"' ]; then
            included_folder "${file%/*}" "$path"
        else
            target=${path%%/*}
        fi
        if [ "$target" = "$folder" ]; then
            continue
        fi
        if [ -z "${row[$target]+set}" ]; then
            # An angle include of a system or library header names no folder of the tree.
            if [ -d "$target" ]; then
                breach "$file:$number includes $path, outside the layered folders"
            fi
        elif [ "${row[$target]}" -ge "${row[$folder]}" ]; then
            breach "$file:$number includes $path: $folder may include only rows below its own"
        fi
    done < <(grep -n -E "$include_pattern" "$file" || true)
done

# The link graph: each library folder's target_link_libraries name only lower rows' libraries
# (tessavon_<folder> or tessavon_<folder>_<variant>) besides system libraries. The exe, made in
# shell/, also carries the resources, which no library includes.
declare -A may_link=([shell]=resources)
for folder in state raster host colouring document shell; do
    list=$folder/CMakeLists.txt
    [ -f "$list" ] || continue
    while IFS= read -r library; do
        target=${library#tessavon_}
        target=${target%%_*}
        if [ "$target" = "$folder" ] || [ "$target" = "${may_link[$folder]:-}" ]; then
            continue
        fi
        if [ -z "${row[$target]+set}" ] || [ "${row[$target]}" -ge "${row[$folder]}" ]; then
            breach "$list links $library: $folder may link only rows below its own"
        fi
    done < <(tr '\n' ' ' <"$list" | grep -o -E 'target_link_libraries\([^)]*\)' |
        grep -o -E '\btessavon_[a-z0-9_]+' | sort -u)
done

if [ "$breaches" -gt 0 ]; then
    echo "layering: $breaches breach(es); see README.md, Layout"
    exit 1
fi
echo "layering: ${#sources[@]} files and the library links keep to the rows"
