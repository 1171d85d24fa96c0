// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// export/commands/: the main window's commands that take the results out: menus, shortcuts,
// dialogs and the printing module.
//
// The export commands of the main window: the chart and the results onto the clipboard or into
// files, only while the window shows a completed calculation.

#include <functional>

#include "core/last_calculation.h"
#include "export/commands/export_menus.h"

class QWidget;

namespace kurvo {

class ChartView;
class ExportDialogs;

class ResultExport : public ExportActions {
  public:
    // calculation: the window's last one; failures are shown over `window`. The results menu
    // opens the calculation table through showCalculationTable.
    ResultExport(QWidget* window, ChartView& chart, ExportDialogs& dialogs,
                 const LastCalculation& calculation,
                 std::function<void()> showCalculationTable = {});

    QString Unavailability() const override;
    void CopyChart() override;
    void CopyChartForPrint() override;
    void SaveChart() override;
    void CopyResults() override;
    void SaveReport() override;
    void PrintReport() override;
    void ShowCalculationTable() override {
        if (showCalculationTable_) {
            showCalculationTable_();
        }
    }

  private:
    QWidget* window_;
    ChartView& chart_;
    ExportDialogs& dialogs_;
    const LastCalculation& calculation_;
    std::function<void()> showCalculationTable_;
};

}  // namespace kurvo
