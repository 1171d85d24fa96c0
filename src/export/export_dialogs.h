// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Choosing where an exported chart or report goes.

#include <QString>
#include <optional>

class QWidget;

namespace kurvo {

class OwnFileDialog;

class ExportDialogs {
  public:
    virtual ~ExportDialogs() = default;

    // A path ending in ".png" or ".svg", or nothing when the user cancelled.
    virtual std::optional<QString> ChooseChartFile() = 0;
    // A path ending in ".pdf", or nothing when the user cancelled.
    virtual std::optional<QString> ChooseReportFile() = 0;
};

// Qt's own save dialogs, like the sample file dialogs (and, like them, made when first used); both
// start in the folder last chosen in either of them.
class ExportFileDialogs : public ExportDialogs {
  public:
    explicit ExportFileDialogs(QWidget* parent);

    std::optional<QString> ChooseChartFile() override;
    std::optional<QString> ChooseReportFile() override;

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
