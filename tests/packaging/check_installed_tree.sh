#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder as a package would (under the prefix it was configured
# with) and checks that the program, its printing module, desktop entry, icons and AppStream
# metadata are in the standard places, agree with each other and pass the desktop validators.
# Usage: check_installed_tree.sh <build folder> <application id> <prefix> <printing module folder>
set -euo pipefail
build=$1
id=$2
prefix=$3
module_folder=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" >/dev/null
usr=$root$prefix

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ -x "$usr/bin/kurvograf" ] || fail "no program at $prefix/bin/kurvograf"
# Printing is a module in the program's library folder, loaded on first use from the one folder
# the program knows: the program itself does not load Qt's print support at start.
[ -f "$root$module_folder/kurvograf-print.so" ] ||
    fail "no printing module in $module_folder, where the program looks for it"
if readelf -d "$usr/bin/kurvograf" | grep -q 'libQt6PrintSupport'; then
    fail "the program loads Qt's print support at start"
fi
desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
[ -f "$usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon"
    elif [ "$(identify -format '%wx%h' "$png")" != "${size}x${size}" ]; then
        fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$png")"
    fi
done

# The manual page in both languages and the bash completion, where man and bash-completion look.
for file in man/man1/kurvograf.1 man/uk/man1/kurvograf.1 bash-completion/completions/kurvograf; do
    [ -f "$usr/share/$file" ] || fail "no $prefix/share/$file"
done

# The entry starts the installed program by name and shows the installed icon.
grep -qx "Exec=kurvograf %f" "$desktop" || fail "Exec does not start kurvograf"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
# Nothing points back into the build or source folders.
if grep -rlF -e "$(cd "$build" && pwd)" "$usr/share" >/dev/null; then
    fail "installed files name the build folder"
fi

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

if ((failures)); then
    exit 1
fi
echo "installed tree in order"
