#!/usr/bin/env bash
# The real executables, installed somewhere else: how they refuse bad input, and that a click leads into a level.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null # so no sound card is found

fail() { echo "FAILED: $*"; cat "$work/log"; exit 1; }

# refuses <a word of its one line> <command>...
refuses() {
    timeout 20 "${@:2}" 2>"$work/log" && fail "${*:2} succeeded"
    [[ $(wc -l <"$work/log") == 1 ]] && grep -q -e "$1" "$work/log" || fail "${*:2} should name $1 in one line"
}

wait_for() {
    local deadline=$((SECONDS + 120))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.1
    done
}

# Clicks where the menu has its first tile. Before the menu is up that does nothing, so it is simply repeated.
click_into_level() {
    grep -q '^analytics: LevelStart_' "$work/log" && return
    xdotool search --onlyvisible --name Zimblora mousemove --window %1 100 160 mousedown 1 sleep 0.1 mouseup 1
    return 1
}

for language in en ru; do
    cmake --install "$1" --prefix "$work/installed" --component $language >/dev/null
    mv "$work/installed" "$work/moved $language"
done
english="$work/moved en/bin/zimblora-en"
cp "$english" "$work/alone"

refuses --colour "$english" --colour
refuses missing.json "$english" --settings missing.json
refuses resources "$work/alone"
refuses display env DISPLAY=nowhere SDL_VIDEODRIVER=x11 "$english"
[[ -e /dev/dri ]] || refuses display "$english"

Xvfb -displayfd 3 -screen 0 1280x900x24 -noreset 3>"$work/display" 2>/dev/null &
wait_for test -s "$work/display"
export DISPLAY=:$(<"$work/display")

for language in en ru; do
    "$work/moved $language/bin/zimblora-$language" --window 384x512 2>"$work/log" &
    game=$!
    wait_for click_into_level
    # The window carries the desktop entry's icon, for a window list to show.
    window=$(xdotool search --onlyvisible --name Zimblora | head -1)
    [[ $(xprop -id "$window" -f _NET_WM_ICON 32c ' = $0x$1' _NET_WM_ICON) == *" = 64x64" ]] ||
        fail "zimblora-$language has no icon"
    sleep 2
    kill -TERM $game || fail "zimblora-$language ended by itself"
    wait $game || fail "zimblora-$language ended badly"
    grep -qE '^(error|warning):|Load Error' "$work/log" && fail "zimblora-$language lacks something"
    grep -q '^ALSA' "$work/log" && fail "zimblora-$language let ALSA complain"
    [[ -f $XDG_DATA_HOME/zimblora/preferences-$language.json ]] || fail "zimblora-$language kept no preferences"
done
