// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the sample grid: row numbers in column 0, the user's values in column 1.

#include <QAbstractTableModel>
#include <QString>
#include <array>

#include "core/sample_sizes.h"

namespace kurvo {

class SampleGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int kNumberColumn = 0;
    static constexpr int kValueColumn = 1;

    explicit SampleGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Kept within the sample sizes. Rows beyond the count keep their texts for a later
    // larger count.
    void SetRowCount(int count);

    // Cells outside the two columns or the largest sample read as empty and ignore writes.
    QString Text(int column, int row) const;
    // A change of a value cell's text forgets the measured text kept beside it.
    void SetText(int column, int row, const QString& text);
    // A value cell as Load or a paste fills it: `text` in the grid's format and `measured`, the
    // line's own text, kept beside it while the cell holds `text`.
    void SetMeasuredValue(int row, const QString& text, const QString& measured);
    // The measured text of a value cell, or its text when none is kept.
    QString MeasuredValue(int row) const;

  private:
    int rowCount_ = kLargestSampleSize;
    std::array<std::array<QString, kLargestSampleSize>, 2> texts_;
    std::array<QString, kLargestSampleSize> measured_;
};

}  // namespace kurvo
