# Sourced by the tests of the Windows downloads: starts the calculator under Wine on the session's
# display, types into it, ends it and compares the files it left. The programs run as the account
# that RUN_AS names (a command prefix such as "runuser -u NAME --"), or as this one when it is
# empty. What the downloads hold is all they may load: the build's search paths are dropped.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
# Wine's desktop of a session without a display, or of another display, would take the windows.
/usr/lib/wine/wineserver -k 2>/dev/null || true
RUN_AS=()
calculator_pid=
calculator_window=

fail() {
    echo "FAILED: $*" >&2
    [ -z "$calculator_pid" ] || kill "$calculator_pid" 2>/dev/null || true
    exit 1
}

# Runs a Windows program, with its arguments, as the RUN_AS account on the session's display.
wine() {
    "${RUN_AS[@]}" env DISPLAY="$DISPLAY" WINEPREFIX="$WINEPREFIX" WINEDEBUG=-all \
        WINEDLLOVERRIDES='mscoree,mshtml=' "$NUMORA_WINE" "$@" </dev/null
}

# Starts EXECUTABLE from FOLDER, its working folder, and waits for its window.
start_calculator() {
    (cd "$1" && wine "$2") &
    calculator_pid=$!
    local tries
    for ((tries = 600; tries > 0; tries--)); do
        calculator_window=$(xdotool search --onlyvisible --name '^Numora [|] Vantemor$' 2>/dev/null |
            head -n 1) && [ -n "$calculator_window" ] && break
        kill -0 "$calculator_pid" 2>/dev/null || fail "the calculator ended before its window showed"
        sleep 0.1
    done
    [ -n "$calculator_window" ] || fail "no calculator window within a minute"
    xdotool windowactivate --sync "$calculator_window" >/dev/null 2>&1 ||
        xdotool windowfocus --sync "$calculator_window"
    sleep 1
}

type_expression() {
    xdotool type --delay 40 "$1"
    xdotool key Return
    sleep 0.5
}

# Alt+X, the Exit button's key, and the program's end within half a minute.
end_calculator() {
    xdotool key alt+x
    local tries
    for ((tries = 300; tries > 0; tries--)); do
        kill -0 "$calculator_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$calculator_pid" 2>/dev/null && fail "the calculator did not end on Alt+X"
    wait "$calculator_pid" || fail "the calculator ended with status $?"
    calculator_pid=
}

expect_same_bytes() {
    [ -f "$1" ] || fail "$1 is missing"
    cmp -s "$1" "$2" || fail "$1 differs from $2: $(od -c "$1" | head -n 20)"
}

# The settings file as the calculator leaves it: the options byte for byte as EXPECTED has them,
# then where the window was left, which depends on the desktop.
expect_settings_file() {
    [ -f "$1" ] || fail "$1 is missing"
    cmp -s <(sed '/^\[Window\]\r$/,$d' "$1") "$2" ||
        fail "$1's options differ from $2: $(od -c "$1" | head -n 20)"
    grep -q $'^Width=[0-9]*\r$' "$1" || fail "$1 does not say where the window was left"
}

# FILE holds LINES, each ended by CR LF.
expect_lines() {
    local file=$1
    shift
    [ -f "$file" ] || fail "$file is missing"
    cmp -s "$file" <(printf '%s\r\n' "$@") || fail "$file holds: $(od -c "$file" | head -n 20)"
}
