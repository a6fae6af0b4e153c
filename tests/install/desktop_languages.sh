#!/usr/bin/env bash
# The desktop entry names and describes the program in every language the
# program speaks: a GenericName and a Comment for each translation's code,
# and a Name for each of its actions (Pick a Colour), each its own words
# rather than the English ones.
# Usage: desktop_languages.sh DESKTOP_ENTRY TRANSLATION.ts...
set -euo pipefail
entry=$1
shift
# The value of KEY in GROUP: a key of the same name in another group is
# another text.
value() {
    awk -v group="[$1]" -v key="$2" '/^\[/ { inside = ($0 == group) }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$entry"
}
texts=("Desktop Entry/GenericName" "Desktop Entry/Comment")
for action in $(value "Desktop Entry" Actions | tr ';' ' '); do
    texts+=("Desktop Action $action/Name")
done
failures=0
for ts in "$@"; do
    code=$(basename "$ts" .ts)
    code=${code#varnel_}
    for text in "${texts[@]}"; do
        group=${text%/*}
        key=${text#*/}
        translated=$(value "$group" "$key[$code]")
        if [ -z "$translated" ] || [ "$translated" = "$(value "$group" "$key")" ]; then
            echo "FAIL [$group] $key[$code] is \"$translated\"" >&2
            failures=$((failures + 1))
        fi
    done
done
echo "$# languages, $failures missing"
[ "$failures" -eq 0 ]
