#pragma once
// Choosing where an exported chart or report goes.

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace kurvo {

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
    std::optional<QString> Choose(QFileDialog& dialog, const QString& proposedName);
    QFileDialog& ChartDialog();
    QFileDialog& ReportDialog();

    QWidget* parent_;
    QFileDialog* chartDialog_ = nullptr;
    QFileDialog* reportDialog_ = nullptr;
    QString folder_;
};

}  // namespace kurvo
