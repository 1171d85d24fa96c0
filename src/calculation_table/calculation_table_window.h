// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// calculation_table/: the window "Таблиця розрахунку".
//
// "Таблиця розрахунку": the working behind the verdict and a second opinion on the sample, in a
// modeless window of its own that follows the main window's last calculation.

#include <QWidget>

#include "core/calculation_record.h"
#include "core/interval_table_text.h"

class QLabel;
class QTableWidget;

namespace kurvo {

class QuantilePlot;

class CalculationTableWindow : public QWidget {
    Q_OBJECT

  public:
    explicit CalculationTableWindow(QWidget* mainWindow);

    // Shows a completed calculation's table and second opinion; anything else empties both.
    void Show(const CalculationRecord& record);
    // Shows the window and brings it to the front; the first time beside the main window.
    void Present();
    // The table, its notes and the second opinion as tab-separated lines.
    QString CopyText() const;

  private:
    void CreateControls();
    void FillIntervals();
    void FillOpinion(const CalculationRecord& record);
    void CopyToClipboard();

    IntervalTableText table_;
    std::vector<std::array<std::string, 2>> opinion_;
    QLabel* emptyNote_ = nullptr;
    QTableWidget* intervals_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* opinionCaption_ = nullptr;
    QTableWidget* opinionTable_ = nullptr;
    QuantilePlot* plot_ = nullptr;
    bool placed_ = false;
};

}  // namespace kurvo
