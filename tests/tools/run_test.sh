#!/usr/bin/env bash
# Run by CTest: ./run on a machine without a screen opens no door to the network. It stops
# before it installs or builds anything and tells the way through an SSH tunnel to its own
# VNC server on a socket; asked for Qt's VNC platform, which listens on every address with
# no password, it refuses and tells the same way.
#   $1  the checkout's root
set -uo pipefail
root=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0

# Runs ./run without a display, with the environment given; prints what it said. Bounded in
# time, so that a ./run that went on to build and start the program is ended.
run_without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$root/run" "$data" 2>&1
}
expect() {
    local what=$1 said=$2 pattern=$3
    if ! grep -qF -- "$pattern" <<<"$said"; then
        echo "$what: expected \"$pattern\" in:"
        echo "$said"
        failed=1
    fi
}

for case in "no display" "Qt's VNC platform"; do
    if [ "$case" = "no display" ]; then
        said=$(run_without_display)
    else
        said=$(run_without_display QT_QPA_PLATFORM=vnc)
    fi
    status=$?
    if [ "$status" -ne 1 ]; then
        echo "$case: ./run ended with $status, not 1"
        failed=1
    fi
    expect "$case" "$said" "ssh -L 5900:$(printf %q "$root/build/vnc") "
    expect "$case" "$said" "$(printf '%q --vnc %q' "$root/run" "$data")"
    if grep -q "QT_QPA_PLATFORM=vnc " <<<"$said"; then
        echo "$case: ./run still offers Qt's VNC platform:"
        echo "$said"
        failed=1
    fi
done
exit "$failed"
