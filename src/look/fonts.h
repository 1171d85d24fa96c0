// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// look/: the program's look, shared by the window, the report and the command line: the
// typeface, the system colours and the pictures.
//
// Tahoma at the sizes the window design gives, or a sans-serif stand-in narrowed to Tahoma's
// widths where it is missing, so that every caption still fits the place drawn for it.

#include <QFont>
#include <QStringList>

class QLabel;

namespace kurvo {

// Where packages put the Tahoma clone outside fontconfig's folders.
QStringList KnownTahomaFiles();

// Uses Tahoma when fontconfig knows it, else registers the first of `files` that loads, else
// falls back to the stand-in. Returns whether Tahoma is in use.
bool RegisterTahoma(const QStringList& files = KnownTahomaFiles());
bool HasTahoma();

QFont TahomaPixels(int pixelHeight);
// Points at 96 pixels per inch: 8 pt = 11 px, 9 = 12, 10 = 13, 11 = 15, 12 = 16.
QFont TahomaPoints(int points);
int PointsToPixels(int points);

// `font`, narrowed and then made smaller as needed until `text` (lines split by CR LF) is at
// most `width` pixels wide.
QFont FontFittingWidth(QFont font, const QString& text, int width);
// Without Tahoma, fits the label's font to its text within `width`; Tahoma is left as it is,
// the boxes were drawn for it.
void FitLabelFont(QLabel& label, int width);

}  // namespace kurvo
