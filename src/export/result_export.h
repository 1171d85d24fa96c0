// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The export commands of the main window: the chart and the results onto the clipboard or into
// files, only while the window shows a completed calculation.

#include "core/last_calculation.h"
#include "ui/export_menus.h"

class QWidget;

namespace kurvo {

class ChartView;
class ExportDialogs;

class ResultExport : public ExportActions {
  public:
    // calculation: the window's last one; failures are shown over `window`.
    ResultExport(QWidget* window, ChartView& chart, ExportDialogs& dialogs,
                 const LastCalculation& calculation);

    QString Unavailability() const override;
    void CopyChart() override;
    void SaveChart() override;
    void CopyResults() override;
    void SaveReport() override;

  private:
    QWidget* window_;
    ChartView& chart_;
    ExportDialogs& dialogs_;
    const LastCalculation& calculation_;
};

}  // namespace kurvo
