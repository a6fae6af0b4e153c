#!/usr/bin/env bash
# The built program started without a usable display, and with --help and
# --version: each row checks the exit status, what goes to stdout and that
# stderr holds exactly the lines expected. Usage: command_line_test.sh VARNEL_BINARY
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An X display with no server behind it, :99 unless one is running there.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
gone=":$n"

# name | environment (env's NAME=VALUE and -u NAME) | arguments | status |
# stdout, as a grep -E pattern ("" for empty) | stderr lines | a word in stderr
rows=(
    "x server gone|DISPLAY=$gone||1||1|\"$gone\""
    "no display variable at all|-u DISPLAY||1||1|DISPLAY is not set"
    "wayland socket gone, no x|-u DISPLAY WAYLAND_DISPLAY=varnel-none XDG_RUNTIME_DIR=$work||1||1|\"varnel-none\""
    "wayland without a runtime folder|-u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-7||1||1|\"wayland-7\""
    "qt's -platform skips no check|DISPLAY=$gone|-platform offscreen|1||1|\"$gone\""
    "other arguments are ignored|DISPLAY=$gone|--frobnicate file|1||1|\"$gone\""
    "version|DISPLAY=$gone|--version|0|^varnel [0-9]+\.[0-9]+\.[0-9]+$|0|"
    "help|DISPLAY=$gone|--help|0|^Usage: varnel \[--help . --version\]$|0|"
    "help wins over the rest|DISPLAY=$gone|-x --help|0|^Usage: varnel|0|"
    "help in the user's language|DISPLAY=$gone LANG=fr_FR.UTF-8|--help|0|^Utilisation : varnel \[--help . --version\]$|0|"
    "help in a language of a country|DISPLAY=$gone LANGUAGE=pt_BR|--help|0|^Uso: varnel \[--help|0|"
    "help in another country's Portuguese is English|DISPLAY=$gone LANG=pt_PT.UTF-8|--help|0|^Usage: varnel|0|"
)

failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r name environment arguments status out lines word <<<"$row"
    actual=0
    # English unless a row asks for a language.
    # shellcheck disable=SC2086
    (cd "$work" && ulimit -c 0 && LANG=C.UTF-8 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u LC_ALL -u LC_MESSAGES -u LANGUAGE $environment \
        "$program" $arguments >"$work/out" 2>"$work/err") || actual=$?
    problems=()
    [ "$actual" = "$status" ] || problems+=("status $actual, expected $status")
    if [ -z "$out" ]; then
        [ ! -s "$work/out" ] || problems+=("unexpected stdout: $(head -c 200 "$work/out")")
    elif ! head -n1 "$work/out" | grep -q -E "$out"; then
        problems+=("stdout does not start with /$out/: $(head -c 200 "$work/out")")
    fi
    got_lines=$(wc -l <"$work/err")
    [ "$got_lines" = "$lines" ] || problems+=("$got_lines lines on stderr, expected $lines: $(head -c 400 "$work/err")")
    if [ -n "$word" ] && ! grep -q -F -- "$word" "$work/err"; then
        problems+=("stderr does not name $word: $(head -c 400 "$work/err")")
    fi
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS $name"
    else
        failures=$((failures + 1))
        (IFS=';' && echo "FAIL $name: ${problems[*]}" >&2)
    fi
done
echo "${#rows[@]} rows, $failures failed"
[ "$failures" -eq 0 ]
