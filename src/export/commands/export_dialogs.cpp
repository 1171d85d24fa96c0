// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/commands/export_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "export/chart_image.h"
#include "export/commands/printing_module.h"
#include "io/dialogs/own_file_dialog.h"

namespace kurvo {
namespace {

// Asks the user where an exported chart or report goes and turns the answer into a path with a
// suffix. Each dialog is built on first use and then kept; Choose runs either of them, starting in
// folder_ and storing there the folder of an accepted path, so charts and reports share it.
// Choosing a printer is passed on to the printing module.
const QString kPngFilter = QStringLiteral("PNG (*.png)");
const QString kSvgFilter = QStringLiteral("SVG (*.svg)");

// A function rather than a constant, which would be translated before main, when no translator is
// installed. ChooseChartFile compares the selected filter with this text, so the language must not
// change once the dialog is made.
QString PrintPngFilter() {
    return QCoreApplication::translate("ExportDialogs", "PNG, удвічі щільніший для друку (*.png)");
}

OwnFileDialog* CreateDialog(QWidget* parent, const char* objectName, const QString& title,
                            const QStringList& filters) {
    OwnFileDialog* dialog = CreateOwnFileDialog(parent, objectName, title, QFileDialog::AcceptSave);
    dialog->setNameFilters(filters);
    return dialog;
}

// The suffix the dialog's selected filter stands for, without the dot.
QString FilterSuffix(const QFileDialog& dialog) {
    // Both PNG filters give png: only the SVG one is matched by selection, and the other choices
    // of the chart dialog pass the second test, which the report dialog fails.
    return dialog.selectedNameFilter() == kSvgFilter   ? QStringLiteral("svg")
           : dialog.nameFilters().contains(kPngFilter) ? QStringLiteral("png")
                                                       : QStringLiteral("pdf");
}

}  // namespace

ExportFileDialogs::ExportFileDialogs(QWidget* parent)
    : parent_(parent), folder_(QDir::homePath()) {}

OwnFileDialog& ExportFileDialogs::ChartDialog() {
    if (chartDialog_ == nullptr) {
        chartDialog_ =
            CreateDialog(parent_, "ChartSaveDialog",
                         QCoreApplication::translate("ExportDialogs", "Зберегти графік:"),
                         {kPngFilter, PrintPngFilter(), kSvgFilter});
    }
    return *chartDialog_;
}

OwnFileDialog& ExportFileDialogs::ReportDialog() {
    if (reportDialog_ == nullptr) {
        reportDialog_ = CreateDialog(parent_, "ReportSaveDialog",
                                     QCoreApplication::translate("ExportDialogs", "Зберегти звіт:"),
                                     {QStringLiteral("PDF (*.pdf)")});
    }
    return *reportDialog_;
}

std::optional<ChartFile> ExportFileDialogs::ChooseChartFile() {
    OwnFileDialog& dialog = ChartDialog();
    const std::optional<QString> path =
        Choose(dialog, QCoreApplication::translate("ExportDialogs", "графік"));
    if (!path) {
        return std::nullopt;
    }
    // The two PNG filters yield the same suffix, so the filter, not the path, decides the scale.
    return ChartFile{*path, dialog.selectedNameFilter() == PrintPngFilter() ? kPrintImageScale : 1};
}

std::optional<QString> ExportFileDialogs::ChooseReportFile(const QString& proposedName) {
    return Choose(ReportDialog(), proposedName);
}

bool ExportFileDialogs::ChoosePrinter(QPrinter& printer) {
    return PrintingModule().choosePrinter(printer, parent_);
}

std::optional<QString> ExportFileDialogs::Choose(OwnFileDialog& dialog,
                                                 const QString& proposedName) {
    dialog.setDirectory(folder_);
    dialog.selectFile(proposedName + QLatin1Char('.') + FilterSuffix(dialog));
    const std::optional<QString> chosen = dialog.Run();
    // A cancelled dialog leaves folder_ as it was.
    if (!chosen) {
        return std::nullopt;
    }
    QString path = *chosen;
    folder_ = QFileInfo(path).absolutePath();
    // A name without one of the offered suffixes gets the selected filter's.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Splitting at spaces makes each pattern a word of its own: PNG (*.png) gives png and (*.png).
    // So graph.SVG is kept, its suffix compared in lower case, while results.v2 in the report
    // dialog becomes results.v2.pdf.
    const QStringList offered =
        dialog.nameFilters().join(QLatin1Char(' ')).toLower().split(QLatin1Char(' '));
    if (suffix.isEmpty() || !offered.contains(QStringLiteral("(*.") + suffix + QLatin1Char(')'))) {
        path += QLatin1Char('.') + FilterSuffix(dialog);
    }
    return path;
}

}  // namespace kurvo
