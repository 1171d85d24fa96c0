// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_grid_model.h"

#include <QColor>
#include <algorithm>

#include "core/decimal_separator.h"
#include "look/colors.h"
#include "ui/entry/separator_hint.h"

namespace kurvo {
namespace {

// Bounds follow the storage, not the shown count: with 20 rows shown, row 49 is still a cell that
// can be read and written.
bool IsCell(int column, int row) {
    return column >= 0 && column < 2 && row >= 0 && row < kLargestSampleSize;
}

}  // namespace

SampleGridModel::SampleGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int SampleGridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has to report zero rows.
    return parent.isValid() ? 0 : rowCount_;
}

int SampleGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant SampleGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Text(index.column(), index.row());
        case Qt::BackgroundRole:
            if (index.column() == kNumberColumn) {
                return QColor(kButtonFaceColor);
            }
            return {};
        case Qt::ToolTipRole:
            // Asked at each showing: the separator follows the settings in force.
            return SeparatorHint(DecimalSeparator());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        default:
            return {};
    }
}

Qt::ItemFlags SampleGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // The number column can never be chosen; values are typed through the grid's own editor.
    if (index.column() == kNumberColumn) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void SampleGridModel::SetRowCount(int count) {
    // Clamping comes first so that rowCount_ never outgrows the fixed arrays.
    count = std::clamp(count, kSmallestSampleSize, kLargestSampleSize);
    if (count > rowCount_) {
        // Both ends are inclusive: growing from 20 to 25 announces rows 20 to 24. The count has to
        // change between the begin and end calls, or attached views lose step with the model.
        beginInsertRows(QModelIndex(), rowCount_, count - 1);
        rowCount_ = count;
        endInsertRows();
    } else if (count < rowCount_) {
        beginRemoveRows(QModelIndex(), count, rowCount_ - 1);
        rowCount_ = count;
        endRemoveRows();
    }
}

QString SampleGridModel::Text(int column, int row) const {
    return IsCell(column, row) ? texts_[column][row] : QString();
}

void SampleGridModel::SetText(int column, int row, const QString& text) {
    // Unchanged text returns before measured_ is cleared, so rewriting the same text keeps the
    // measured one.
    if (!IsCell(column, row) || texts_[column][row] == text) {
        return;
    }
    texts_[column][row] = text;
    if (column == kValueColumn) {
        measured_[row].clear();
    }
    // Rows beyond the shown count have no valid index, so their text is stored without a signal.
    if (row < rowCount_) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    }
}

void SampleGridModel::SetMeasuredValue(int row, const QString& text, const QString& measured) {
    // This has to come first: a changed text clears measured_[row], which would wipe a value
    // stored earlier.
    SetText(kValueColumn, row, text);
    if (IsCell(kValueColumn, row)) {
        // Empty means that none is kept. With text "2,5" and measured "2,50" the latter is stored;
        // when they are equal, any older entry is dropped, even if SetText returned early.
        measured_[row] = measured != text ? measured : QString();
    }
}

QString SampleGridModel::MeasuredValue(int row) const {
    if (!IsCell(kValueColumn, row)) {
        return {};
    }
    return measured_[row].isEmpty() ? texts_[kValueColumn][row] : measured_[row];
}

}  // namespace kurvo
