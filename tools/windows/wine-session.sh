#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A private X server and Wine for running the Windows programs of a build.
#
#   wine-session.sh start DIR   start Xvfb and wineserver, with the Wine prefix in DIR
#   wine-session.sh stop DIR    end both
#
# DIR/session holds the DISPLAY, WINEPREFIX and font configuration that wine-run.sh reads. The
# prefix is made once and kept between sessions: its first boot takes some 15 seconds.
set -euo pipefail

action="${1:?start or stop}"
dir="$(mkdir -p "${2:?session folder}" && cd "$2" && pwd)"
session="$dir/session"
export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
# Wine offers the host's fonts to its programs, found through fontconfig; a Windows PC has none
# of them, so the session's fontconfig knows Wine's own fonts (Tahoma, Marlett...) alone.
export FONTCONFIG_FILE="$dir/wine-fonts-only.conf"
wine_fonts=/usr/share/wine/fonts # Debian's fonts-wine
# No Mono or Gecko: the programs need neither, and the archive has no network to fetch them from.
export WINEDLLOVERRIDES="mscoree,mshtml="

stop() {
    [[ -f "$session" ]] || return 0
    # shellcheck source=/dev/null
    source "$session"
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [[ -n "${BRELLOQ_XVFB_PID:-}" ]] && kill "$BRELLOQ_XVFB_PID" 2>/dev/null || true
    rm -f "$session"
}

# Without a window manager, Wine's managed windows wait for one on every map (seconds each);
# unmanaged, Wine draws the window frame itself, as Windows does.
registry_settings() {
    cat <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="Y"

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000060
REG
}

start() {
    stop
    cat >"$FONTCONFIG_FILE" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$wine_fonts</dir><cachedir>$dir/fontconfig-cache</cachedir></fontconfig>
CONF
    local display_file="$dir/display"
    rm -f "$display_file"
    setsid Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$display_file" \
        </dev/null >"$dir/xvfb.log" 2>&1 &
    local xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$display_file" ]] && break
        sleep 0.05
    done
    [[ -s "$display_file" ]] || { echo "wine-session: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -1 "$display_file")"
    printf 'export DISPLAY=%q WINEPREFIX=%q FONTCONFIG_FILE=%q BRELLOQ_XVFB_PID=%q\n' \
        "$DISPLAY" "$WINEPREFIX" "$FONTCONFIG_FILE" "$xvfb_pid" >"$session"

    if [[ ! -f "$WINEPREFIX/.brelloq-ready" ]]; then
        rm -rf "$WINEPREFIX"
        wineboot --init >"$dir/wineboot.log" 2>&1
        wineserver -w
        registry_settings >"$dir/settings.reg"
        wine regedit /S "$(winepath -w "$dir/settings.reg")" >>"$dir/wineboot.log" 2>&1
        wineserver -w
        touch "$WINEPREFIX/.brelloq-ready"
    fi
    # The first program of a session starts wineserver and Wine's services, which keep its
    # output open; started here, they do not hold up the tests' own output.
    setsid wineserver -p </dev/null >/dev/null 2>&1
    setsid wine cmd /c exit </dev/null >/dev/null 2>&1
}

case "$action" in
start) start ;;
stop) stop ;;
*) echo "wine-session: unknown action $action" >&2; exit 2 ;;
esac
