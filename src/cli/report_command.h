#pragma once
// The report of one sample file, written without a window.

#include <QString>
#include <string>

namespace kurvo {

// Loads and calculates `sampleFile` as the window would and writes the report to `pdfPath`.
// Returns "" when written, otherwise the message or error text (one line). Needs a
// QApplication, on any platform (offscreen will do).
std::string WriteReportFile(const std::string& sampleFile, const std::string& identification,
                            const QString& pdfPath);

}  // namespace kurvo
