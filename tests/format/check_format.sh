#!/usr/bin/env bash
# Fails, naming the files, when clang-format with the checked-in
# .clang-format would change a tracked C++ file: formatting is mechanical,
# so it cannot drift one hand-made line at a time.
set -uo pipefail
source_dir=$1
clang_format=${2:-clang-format}
cd "$source_dir" || exit 1
if ! command -v "$clang_format" >/dev/null 2>&1; then
    echo "clang-format is missing; scripts/test installs it"
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
    mapfile -d '' files < <(find channel window app tests bench tools -name '*.cpp' -print0 -o -name '*.h' -print0)
fi
drifted=()
for file in "${files[@]}"; do
    if ! "$clang_format" --dry-run --Werror "$file" >/dev/null 2>&1; then
        drifted+=("$file")
    fi
done
if [ ${#drifted[@]} -gt 0 ]; then
    echo "clang-format would change ${#drifted[@]} of ${#files[@]} files; run: clang-format -i ${drifted[*]}"
    exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
