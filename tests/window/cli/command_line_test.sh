#!/usr/bin/env bash
# The built program started without a usable display, with one that never
# answers, with platforms Qt has no plugin for and with arguments: each row
# checks the exit status, what goes to stdout and that stderr holds exactly
# the lines expected. Usage: command_line_test.sh VARNEL_BINARY
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An X display with no server behind it, :99 unless one is running there.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
gone=":$n"

# A server that takes connections and never says a word: as an X server on
# a free TCP port of the loopback (display N is port 6000 + N), and as a
# Wayland compositor on a socket in a runtime folder of the test's own. It
# writes its display number once it listens.
mkdir -m 700 "$work/runtime"
/usr/bin/python3 -c '
import os, select, socket, sys
x = socket.socket()
for n in range(300, 1000):
    try:
        x.bind(("127.0.0.1", 6000 + n))
        break
    except OSError:
        pass
wayland = socket.socket(socket.AF_UNIX)
wayland.bind(sys.argv[1])
listening = [x, wayland]
for s in listening:
    s.listen(8)
os.write(1, b"%d\n" % n)
held = []
while True:
    for s in select.select(listening, [], [])[0]:
        held.append(s.accept()[0])
' "$work/runtime/varnel-mute" >"$work/mute" &
mute_pid=$!
trap 'kill "$mute_pid" 2>/dev/null; wait "$mute_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/mute" ] && break; sleep 0.05; done
mute="127.0.0.1:$(head -n1 "$work/mute")"

# Kept colours as a window leaves them, and a store edited into nonsense.
mkdir -p "$work/kept/varnel" "$work/bad/varnel"
printf 'varnel-colours 1\nrecent FF8000\nrecent 336699\npalette 112233\npalette FF0000\nend\n' \
    >"$work/kept/varnel/colours.txt"
printf 'my colours:\nred, green\n' >"$work/bad/varnel/colours.txt"

# name | environment (env's NAME=VALUE and -u NAME) | arguments | stdout
# goes to ("" for a file the row reads, "closed" for none) | status | stdout, as a grep -E
# pattern ("" for empty) | stderr lines | a text in stderr
# An argument not understood: its line, then the usage's 20 lines.
unknown=21
usage='^Usage: varnel \[--help . --version . COLOUR . --pick \[--copy\] \[--format=code.hex.rgb.hsl.oklch\]\]$'
rows=(
    "x server gone|DISPLAY=$gone|||1||1|\"$gone\""
    "no display variable at all|-u DISPLAY|||1||1|DISPLAY is not set"
    "wayland socket gone, no x|-u DISPLAY WAYLAND_DISPLAY=varnel-none XDG_RUNTIME_DIR=$work|||1||1|\"varnel-none\""
    "wayland without a runtime folder|-u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-7|||1||1|\"wayland-7\""
    "an x server that never answers|DISPLAY=$mute|||1||1|\"$mute\" (it took the connection but did not answer in 5 s)"
    "a compositor that never answers|-u DISPLAY WAYLAND_DISPLAY=varnel-mute XDG_RUNTIME_DIR=$work/runtime|||1||1|\"varnel-mute\" (it took the connection but did not answer in 5 s) nor an X display"
    "a platform list of separators only|DISPLAY=$gone QT_QPA_PLATFORM=;;|||1||1|QT_QPA_PLATFORM \";;\" names no platform"
    "a platform qt has no plugin for|DISPLAY=$gone QT_QPA_PLATFORM=bogus|||1||1|the platform \"bogus\", which this Qt has no plugin for"
    "a platform named in capitals|DISPLAY=$gone QT_QPA_PLATFORM=XCB|||1||1|the X display \"$gone\""
    "qt's own word on a platform it skipped still shows|QT_QPA_PLATFORM=bogus;offscreen XDG_RUNTIME_DIR=$work/runtime|--pick||3||2|Qt platform plugin \"bogus\""
    "qt's -platform is unknown|DISPLAY=$gone|-platform offscreen||2||$unknown|unknown option \"-platform\""
    "an unknown long option|DISPLAY=$gone|--bogus||2||$unknown|unknown option \"--bogus\""
    "-h is not --help|DISPLAY=$gone|-h||2||$unknown|unknown option \"-h\""
    "a plain argument that is no colour|DISPLAY=$gone|not-a-colour||2||1|\"not-a-colour\" is not a colour"
    "a colour that is not opaque|DISPLAY=$gone|transparent||2||1|\"transparent\" is not a colour"
    "a colour without a display|DISPLAY=$gone|ff8000||1||1|\"$gone\""
    "two colours|DISPLAY=$gone|red blue||2||$unknown|unexpected argument \"blue\""
    "a pick format not known|DISPLAY=$gone|--pick --format=cmyk||2||$unknown|unknown option \"--format=cmyk\""
    "a pick format without --pick|DISPLAY=$gone|--format=hex||2||$unknown|unknown option \"--format=hex\""
    "a pick and a colour|DISPLAY=$gone|red --pick||2||$unknown|unknown option \"--pick\""
    "a pick without a display|DISPLAY=$gone|--pick||1||1|\"$gone\""
    "a copied pick without a display|DISPLAY=$gone|--copy --pick||1||1|\"$gone\""
    "a copy without a pick|DISPLAY=$gone|--copy||2||$unknown|unknown option \"--copy\""
    "a copy of the palette|DISPLAY=$gone XDG_DATA_HOME=$work/kept|--palette --copy||2||$unknown|unknown option \"--copy\""
    "the first argument decides|DISPLAY=$gone|-x --help||2||$unknown|unknown option \"-x\""
    "version|DISPLAY=$gone|--version||0|^varnel [0-9]+\.[0-9]+\.[0-9]+$|0|"
    "help|DISPLAY=$gone|--help||0|$usage|0|"
    "help before the rest|DISPLAY=$gone|--help --bogus||0|$usage|0|"
    "help to a full disk|DISPLAY=$gone|--help|/dev/full|1||1|cannot write to standard output"
    "version to a full disk|DISPLAY=$gone|--version|/dev/full|1||1|cannot write to standard output"
    "help to a closed stdout|DISPLAY=$gone|--help|closed|1||1|cannot write to standard output"
    "help in the user's language|DISPLAY=$gone LANG=fr_FR.UTF-8|--help||0|^Utilisation : varnel \[--help . --version . COULEUR . --pick|0|"
    "help in a language of a country|DISPLAY=$gone LANGUAGE=pt_BR|--help||0|^Uso: varnel \[--help|0|"
    "recent colours with no store yet|DISPLAY=$gone|--recent||0||0|"
    "recent colours newest first, no display needed|DISPLAY=$gone XDG_DATA_HOME=$work/kept|--recent||0|^FF8000$|0|"
    "recent colours as css hex|DISPLAY=$gone XDG_DATA_HOME=$work/kept|--recent --format=hex||0|^#FF8000$|0|"
    "the palette newest first|DISPLAY=$gone XDG_DATA_HOME=$work/kept|--palette||0|^FF0000$|0|"
    "the palette as a gimp palette|DISPLAY=$gone XDG_DATA_HOME=$work/kept|--palette --format=gpl||0|^GIMP Palette$|0|"
    "recent colours as a file is unknown|DISPLAY=$gone XDG_DATA_HOME=$work/kept|--recent --format=gpl||2||$unknown|unknown option \"--format=gpl\""
    "an unreadable store|DISPLAY=$gone XDG_DATA_HOME=$work/bad|--palette||1||1|could not be read from \"$work/bad/varnel/colours.txt\": it is not a store"
    "help in another country's Portuguese is English|DISPLAY=$gone LANG=pt_PT.UTF-8|--help||0|$usage|0|"
    "a contrast's text that is no colour|DISPLAY=$gone|--contrast #777777 whyte||2||1|\"whyte\" is not a colour"
    "a contrast with one colour|DISPLAY=$gone|--contrast #777777||2||1|\"\" is not a colour"
    "a contrast in a form|DISPLAY=$gone|--contrast #777777 white --format=hex||2||$unknown|unknown option \"--format=hex\""
    "a contrast to a full disk|DISPLAY=$gone|--contrast #777777 white|/dev/full|1||1|cannot write to standard output"
)

failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r name environment arguments to status out lines word <<<"$row"
    actual=0
    # English unless a row asks for a language; a bound of its own, so that
    # a start that hangs fails the row.
    # shellcheck disable=SC2086
    (cd "$work" && ulimit -c 0 && if [ "$to" = closed ]; then exec >&-; else exec >"${to:-$work/out}"; fi &&
        LANG=C.UTF-8 XDG_DATA_HOME=$work/data env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u LC_ALL -u LC_MESSAGES -u LANGUAGE $environment \
        timeout 30 "$program" $arguments 2>"$work/err") || actual=$?
    [ -z "$to" ] || : >"$work/out"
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
    if [ "$lines" = "$unknown" ] && ! sed -n 2p "$work/err" | grep -q -E "$usage"; then
        problems+=("the usage does not follow the line: $(head -c 400 "$work/err")")
    fi
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS $name"
    else
        failures=$((failures + 1))
        (IFS=';' && echo "FAIL $name: ${problems[*]}" >&2)
    fi
done
# What --contrast prints, whole, without a display: name | arguments |
# stdout. The ratios worked out by hand from WCAG 2's relative luminance.
contrasts=(
    "grey on white, short of 4.5:1|#777777 white|4.47:1"$'\n'"AA for large text only"
    "black on white|black #FFFFFF|21.00:1"$'\n'"AAA"
    "orange on white|hsl(30,100%,50%) white|2.51:1"$'\n'"fails AA"
)
for row in "${contrasts[@]}"; do
    IFS='|' read -r -d '' name arguments printed <<<"$row" || true
    printed=${printed%$'\n'}
    actual=0
    # shellcheck disable=SC2086
    (cd "$work" && ulimit -c 0 && LANG=C.UTF-8 env -u WAYLAND_DISPLAY -u DISPLAY timeout 30 "$program" \
        --contrast $arguments >"$work/out" 2>"$work/err") || actual=$?
    problems=()
    [ "$actual" = 0 ] || problems+=("status $actual, expected 0")
    [ "$(cat "$work/out")" = "$printed" ] || problems+=("stdout $(head -c 200 "$work/out" | od -c | head -n 4)")
    [ "$(tail -c 1 "$work/out" | od -An -c | tr -d ' ')" = '\n' ] || problems+=("no line break at the end")
    [ ! -s "$work/err" ] || problems+=("stderr: $(head -c 200 "$work/err")")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS $name"
    else
        failures=$((failures + 1))
        (IFS=';' && echo "FAIL $name: ${problems[*]}" >&2)
    fi
done
# Whole listings, as written by hand from the store above: the lists newest
# first, and GIMP's published layout (R G B right-aligned in three columns,
# a tab, the name).
listings=(
    "--recent|FF8000"$'\n'"336699"
    "--palette|FF0000"$'\n'"112233"
    "--palette --format=gpl|GIMP Palette"$'\n'"Name: Varnel"$'\n'"#"$'\n'" 17  34  51"$'\t'"#112233"$'\n'"255   0   0"$'\t'"red"
)
for row in "${listings[@]}"; do
    arguments=${row%%|*}
    # shellcheck disable=SC2086
    got=$(XDG_DATA_HOME=$work/kept DISPLAY=$gone timeout 30 "$program" $arguments 2>&1) || true
    if [ "$got" = "${row#*|}" ]; then
        echo "PASS the whole of varnel $arguments"
    else
        failures=$((failures + 1))
        echo "FAIL varnel $arguments printed: $got" >&2
    fi
done
# A look from the command line moves nothing aside, whatever it finds.
if [ "$(ls "$work/bad/varnel")" != colours.txt ]; then
    failures=$((failures + 1))
    echo "FAIL the unreadable store was touched: $(ls "$work/bad/varnel")" >&2
fi
# Options no row above can carry, as a hostile caller passes them: the one
# line about each, exactly, then the usage. name | option | the line
hostile=(
    "an option over two lines|--bogus"$'\n'"second line|varnel: unknown option \"--bogus?second line\""
    "an option with a terminal's escape|--"$'\e]0;title\a'"|varnel: unknown option \"--?]0;title?\""
    "a 130,000-character option|--$(head -c 129998 /dev/zero | tr "\0" x)|varnel: unknown option \"--$(head -c 58 /dev/zero | tr "\0" x)...\""
)
for row in "${hostile[@]}"; do
    name=${row%%|*}
    rest=${row#*|}
    option=${rest%|*}
    line=${rest##*|}
    actual=0
    (cd "$work" && ulimit -c 0 && LANG=C.UTF-8 XDG_DATA_HOME=$work/data DISPLAY=$gone timeout 30 "$program" "$option" \
        >"$work/out" 2>"$work/err") || actual=$?
    problems=()
    [ "$actual" = 2 ] || problems+=("status $actual, expected 2")
    [ ! -s "$work/out" ] || problems+=("unexpected stdout: $(head -c 200 "$work/out")")
    [ "$(head -n1 "$work/err")" = "$line" ] || problems+=("stderr starts $(head -c 200 "$work/err" | od -c | head -n 4)")
    got_lines=$(wc -l <"$work/err")
    [ "$got_lines" = "$unknown" ] || problems+=("$got_lines lines on stderr, expected $unknown")
    sed -n 2p "$work/err" | grep -q -E "$usage" || problems+=("the usage does not follow the line")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS $name"
    else
        failures=$((failures + 1))
        (IFS=';' && echo "FAIL $name: ${problems[*]}" >&2)
    fi
done
echo "$((${#rows[@]} + ${#contrasts[@]} + ${#listings[@]} + ${#hostile[@]})) rows, $failures failed"
[ "$failures" -eq 0 ]
