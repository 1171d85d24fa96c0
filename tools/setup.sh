#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Kurvograf needs (only those missing) and builds it in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-charts-dev libxcb1-dev libx11-dev libqt6opengl6-dev libgl-dev qt6-translations-l10n
    qt6-l10n-tools qt6-tools-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libqt6svg6 qt6-svg-dev fonts-wine fonts-dejavu-core xvfb xauth imagemagick x11-utils x11-xkb-utils xdotool time
    openbox dbus-daemon dbus-bin at-spi2-core python3-pyatspi poppler-utils hyperfine xclip
    desktop-file-utils appstream dpkg-dev reuse man-db locales libc-l10n librsvg2-bin cups
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The users' locale: the suite runs as their machines are, with the system's reasons in
# Ukrainian.
if ! locale -a 2>/dev/null | grep -qx 'uk_UA.utf8'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo sed -i 's/^# *uk_UA.UTF-8 UTF-8/uk_UA.UTF-8 UTF-8/' /etc/locale.gen
    grep -qx 'uk_UA.UTF-8 UTF-8' /etc/locale.gen || echo 'uk_UA.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build -j "$(nproc)"
