#!/usr/bin/env bash
# The desktop entry names and describes the program in every language the
# program speaks: a GenericName and a Comment for each translation's code,
# each its own words rather than the English ones.
# Usage: desktop_languages.sh DESKTOP_ENTRY TRANSLATION.ts...
set -euo pipefail
entry=$1
shift
value() { sed -n "s/^$1=//p" "$entry"; }
failures=0
for ts in "$@"; do
    code=$(basename "$ts" .ts)
    code=${code#varnel_}
    for key in GenericName Comment; do
        translated=$(value "$key\\[$code\\]")
        if [ -z "$translated" ] || [ "$translated" = "$(value "$key")" ]; then
            echo "FAIL $key[$code] is \"$translated\"" >&2
            failures=$((failures + 1))
        fi
    done
done
echo "$# languages, $failures missing"
[ "$failures" -eq 0 ]
