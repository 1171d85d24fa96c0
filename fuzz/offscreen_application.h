// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application object the fuzz targets of the window's parts need: offscreen, for the whole
// run.

#include <QApplication>

// Qt keeps caches (fonts, styles) to the end of the process, as the program does; they are no
// leak of one input.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

inline void StartOffscreenApplication(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
}
