#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program of the build in the Wine session that wine-session.sh started:
#   wine-run.sh SESSION_DIR [--log-pixels DPI] PROGRAM.exe [ARGUMENTS...]
# --log-pixels runs it on a desktop scaled to DPI (120 is 125 %, 144 is 150 %); the setting
# belongs to the whole session, so nothing else may run in it meanwhile.
set -euo pipefail

session="${1:?session folder}/session"
shift
if [[ ! -f "$session" ]]; then
    echo "wine-run: no Wine session in $session; start one with wine-session.sh" >&2
    exit 2
fi
# shellcheck source=/dev/null
source "$session"
export WINEDEBUG=-all

# Wine hands the program no variable whose name starts with QT_; it hands on WINEQT_* as QT_*.
for name in $(compgen -e); do
    if [[ "$name" == QT_* ]]; then export "WINE$name=${!name}"; fi
done
# QtTest writes to the debugger rather than stderr when it finds no console.
export WINEQT_FORCE_STDERR_LOGGING=1

if [[ "${1:-}" != "--log-pixels" ]]; then
    exec wine "$@"
fi
dpi="${2:?DPI}"
shift 2
set_log_pixels() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
set_log_pixels "$dpi"
trap 'set_log_pixels 96' EXIT
status=0
wine "$@" || status=$?
exit "$status"
