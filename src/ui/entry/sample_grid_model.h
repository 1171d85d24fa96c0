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
    void SetText(int column, int row, const QString& text);

  private:
    int rowCount_ = kLargestSampleSize;
    std::array<std::array<QString, kLargestSampleSize>, 2> texts_;
};

}  // namespace kurvo
