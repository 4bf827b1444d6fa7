#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the static Qt that the Windows program is built with, from the source of the very Qt
# version Debian installed as the host Qt, and keeps it in a cache outside the checkout.
#
#   tools/windows/build-qt.sh            build it unless the cache holds it; print its folder
#   tools/windows/build-qt.sh --prefix   print the folder only
#
# BRELLOQ_WINDOWS_QT_CACHE overrides the cache folder, BRELLOQ_JOBS the build's parallelism.
# The installed Qt records its own path, so a cache restored elsewhere is not usable.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
options_file="$here/qt-configure-options.txt"
toolchain_file="$here/mingw-w64.cmake"
cache_root="${BRELLOQ_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brelloq-database/windows-qt}"
jobs="${BRELLOQ_JOBS:-8}"

qt_version="$(dpkg-query -W -f '${source:Version}' qt6-base-dev)"
options_hash="$(cat "$options_file" "$toolchain_file" | sha256sum | cut -c1-12)"
prefix="$cache_root/qt-$qt_version-$options_hash"
done_marker="$prefix/.complete"

if [[ "${1:-}" == "--prefix" ]]; then
    echo "$prefix"
    exit 0
fi
if [[ -e "$done_marker" ]]; then
    echo "Windows Qt $qt_version is in the cache: $prefix"
    exit 0
fi

log() { echo "build-qt: $*" >&2; }
started=$SECONDS
work="$cache_root/work-$qt_version-$options_hash"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$cache_root/downloads"

# Source lines for the suites the system installs its packages from, in a folder of our own so
# that the system's apt configuration stays as it is.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$list" ]] || continue
    grep -E '^deb[[:space:]]' "$list" | sed -E 's/^deb[[:space:]]/deb-src /' || true
done >"$apt_dir/sources.list.d/system-src.list"
for sources in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$sources" ]] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ { sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); print }' \
        "$sources"
done >"$apt_dir/sources.list.d/system-src.sources"
apt_options=(
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=root"
)

log "fetching qt6-base $qt_version"
apt-get "${apt_options[@]}" update -qq
(cd "$cache_root/downloads" &&
    apt-get "${apt_options[@]}" source --download-only -qq "qt6-base=$qt_version")
dsc="$cache_root/downloads/qt6-base_${qt_version#*:}.dsc"
dpkg-source --no-check -x "$dsc" "$work/source" >"$work/unpack.log" 2>&1 ||
    { tail -20 "$work/unpack.log" >&2; exit 1; }

mapfile -t options < <(sed -e 's/#.*//' "$options_file" | tr -s ' \t' '\n' | sed '/^$/d')
mkdir -p "$prefix" && cp "$toolchain_file" "$prefix/mingw-w64.cmake"

log "configuring"
mkdir -p "$work/build"
(cd "$work/build" &&
    "$work/source/configure" -prefix "$prefix" -qt-host-path /usr "${options[@]}" -- -G Ninja \
        "-DCMAKE_TOOLCHAIN_FILE=$prefix/mingw-w64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; exit 1; }

log "building with $jobs jobs"
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    { grep -B5 -A20 -m3 'FAILED\|error:' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1

touch "$done_marker"
rm -rf "$work"
log "done in $((SECONDS - started)) s"
echo "Windows Qt $qt_version built into the cache: $prefix"
