// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Choosing where an exported chart or report goes.

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace kurvo {

class OwnFileDialog;

// Where a chart picture goes, and for a PNG the times of the screen's pixels it is drawn at.
struct ChartFile {
    QString path;
    int scale = 1;
};

class ExportDialogs {
  public:
    virtual ~ExportDialogs() = default;

    // A path ending in ".png" or ".svg", or nothing when the user cancelled.
    virtual std::optional<ChartFile> ChooseChartFile() = 0;
    // A path ending in ".pdf", or nothing when the user cancelled; `proposedName` (without the
    // suffix) is offered first.
    virtual std::optional<QString> ChooseReportFile(const QString& proposedName) = 0;
    // Lets the user choose and set up a printer; false when she cancelled.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
};

// The system's print dialog (the CUPS printers), and Qt's own save dialogs, like the sample file
// dialogs (and, like them, made when first used); both start in the folder last chosen in either of
// them.
class ExportFileDialogs : public ExportDialogs {
  public:
    explicit ExportFileDialogs(QWidget* parent);

    std::optional<ChartFile> ChooseChartFile() override;
    std::optional<QString> ChooseReportFile(const QString& proposedName) override;
    bool ChoosePrinter(QPrinter& printer) override;

  private:
    std::optional<QString> Choose(OwnFileDialog& dialog, const QString& proposedName);
    OwnFileDialog& ChartDialog();
    OwnFileDialog& ReportDialog();

    QWidget* parent_;
    OwnFileDialog* chartDialog_ = nullptr;
    OwnFileDialog* reportDialog_ = nullptr;
    QString folder_;
};

}  // namespace kurvo
