// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_window/class_table_model.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QStyle>
#include <string_view>

#include "look/colors.h"

namespace kurvo {
namespace {

// Turns calculated files into table rows and answers a view's questions about them. Append derives
// a display row from each member and stores both at the same index, so a row number found in one
// list is valid in the other; Clear empties them together. Afterwards data and headerData only
// read these lists and the fixed column list. A stopped file shows its message in kMessageColumn
// instead of that cell's own text, while the sort key still comes from the cell.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Looks the verdict column up by its key, so the column list may be reordered freely. If no key
// matches, the index stays -1, which equals no valid column, and no cell gets the verdict colours.
ClassTableModel::ClassTableModel(QObject* parent)
    : QAbstractTableModel(parent), columns_(ClassColumns()) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (std::string_view(columns_[i].key) == "verdict") {
            verdictColumn_ = static_cast<int>(i);
        }
    }
}

// The last row number announced is inclusive: two members after three rows are rows 3 to 4. An
// empty batch would announce a last row before the first, so it returns early. RowOf must read the
// member before it is moved away.
void ClassTableModel::Append(std::vector<ClassMember> members) {
    if (members.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(members.size()) - 1);
    for (ClassMember& member : members) {
        rows_.push_back(RowOf(member));
        members_.push_back(std::move(member));
    }
    endInsertRows();
}

void ClassTableModel::Clear() {
    beginResetModel();
    members_.clear();
    rows_.clear();
    endResetModel();
}

// Any row number may be asked, also a negative one or one past the end; those count as not
// stopped.
bool ClassTableModel::Stopped(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < rows_.size() &&
           rows_[static_cast<std::size_t>(row)].stop.has_value();
}

// A table's cells have no children, so a valid parent has no rows; columnCount answers likewise.
int ClassTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Every row must hold a cell for each column, since the cell is picked by column number without a
// further check.
QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const ClassRow& row = rows_[static_cast<std::size_t>(index.row())];
    const ClassCell& cell = row.cells[static_cast<std::size_t>(index.column())];
    const ClassColumn& column = columns_[static_cast<std::size_t>(index.column())];
    const bool message = row.stop && index.column() == kMessageColumn;
    switch (role) {
        case Qt::DisplayRole:
            return message ? Text(*row.stop) : Text(cell.text);
        case Qt::ToolTipRole:
            // The whole message, however narrow the columns it spans.
            return row.stop ? Text(*row.stop) : QVariant();
        // Numbers are handed over as numbers, so that 10 sorts after 9 and not before it as text
        // would.
        case kSortRole:
            if (cell.number) {
                return *cell.number;
            }
            return cell.text.empty() ? QVariant() : QVariant(Text(cell.text));
        // A message starting in a numeric column is still aligned left, as running text.
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                Qt::AlignVCenter | (column.numeric && !message ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::DecorationRole:
            // A stopped file is marked where the eye starts reading its row.
            if (row.stop && index.column() == 0) {
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            }
            return {};
        case Qt::BackgroundRole:
            // The verdict as the test panel shows it: its face colour behind the word.
            if (index.column() == verdictColumn_ && row.verdict) {
                return QBrush(QColor(kButtonFaceColor));
            }
            return {};
        case Qt::ForegroundRole:
            if (index.column() == verdictColumn_ && row.verdict) {
                return QBrush(QColor(kWindowTextColor));
            }
            return {};
        default:
            return {};
    }
}

// Row headers and sections out of range go to the base class; the label doubles as a tooltip for
// columns too narrow to show it.
QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return Text(columns_[static_cast<std::size_t>(section)].label);
    }
    return {};
}

}  // namespace kurvo
