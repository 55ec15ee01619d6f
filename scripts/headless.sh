# Sourced by the scripts that work the real client without a desktop. Starts a virtual display, the sandbox with a fresh
# demo world and the client, and stops them when the script ends.
scripts/install-packages xvfb xdotool
build=$PWD/build
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$data"' EXIT

# until_true <what> <command...>
until_true() {
    local deadline=$((SECONDS + 60))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || { echo "Gave up waiting for $1." >&2; exit 1; }
        sleep 0.2
    done
}
find_window() { xdotool search --onlyvisible --name "$1"; }
# Waits for the window with that caption, and makes it the one that gets the keys and the clicks.
use_window() {
    until_true "the window \"$1\"" find_window "$1"
    window=$(find_window "$1")
    xdotool windowraise "$window" windowfocus --sync "$window"
    sleep 0.5
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.5; }
press_and_find() { click "$1" "$2" && find_window "$3"; }
# open_guarded_tool <x> <y> <caption>: the panel's buttons do nothing until the login is through.
open_guarded_tool() {
    use_window "^Server Admin Tool"
    until_true "the panel" press_and_find "$1" "$2" "^Input$"
    use_window "^Input$"
    xdotool type $'admin\r'
    use_window "$3"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$data/display" 2>/dev/null &
"$build/vorn-sandbox" --data "$data" >"$data/sandbox.out" &
until_true "the display" test -s "$data/display"
until_true "the sandbox" grep -qx ready "$data/sandbox.out"

export DISPLAY=:$(<"$data/display") QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$data XDG_RUNTIME_DIR=$data
(cd "$data" && exec "$build/VornAdminTool" --deployment deployment.ini) &
client=$!

use_window "^Server Admin Tool"
xdotool type $'admin\tadmin\r'
