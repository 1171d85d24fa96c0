// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report of one sample file, written without a window.

#include <string>

namespace kurvo {

// Loads and calculates `sampleFile` as the window would and writes the report to `pdfFile`
// (both names as the system spells them), which must not be the sample file itself. Returns ""
// when written, otherwise the message or error text (one line). Needs a QApplication, on any
// platform (offscreen will do).
std::string WriteReportFile(const std::string& sampleFile, const std::string& identification,
                            const std::string& pdfFile);

}  // namespace kurvo
