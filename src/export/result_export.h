#pragma once
// The export commands of the main window: the chart and the results onto the clipboard or into
// files.

#include <functional>

#include "core/result_sheet.h"
#include "ui/export_menus.h"

class QWidget;

namespace kurvo {

class ChartView;
class ExportDialogs;

class ResultExport : public ExportActions {
  public:
    // sheet: the results as the window shows them now; failures are shown over `window`.
    ResultExport(QWidget* window, ChartView& chart, ExportDialogs& dialogs,
                 std::function<ResultSheet()> sheet);

    bool HasResults() const override;
    void CopyChart() override;
    void SaveChart() override;
    void CopyResults() override;
    void SaveReport() override;
    void PrintReport() override;

  private:
    QWidget* window_;
    ChartView& chart_;
    ExportDialogs& dialogs_;
    std::function<ResultSheet()> sheet_;
};

}  // namespace kurvo
