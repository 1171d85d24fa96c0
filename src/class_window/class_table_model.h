// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class table for a view: a row per calculated file, in the files' order, with the sort key
// of every cell as kSortRole.

#include <QAbstractTableModel>
#include <vector>

#include "cli/class_member.h"
#include "core/class_table.h"

namespace kurvo {

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // A number for the numeric columns, the text for the others; nothing for an empty cell.
    static constexpr int kSortRole = Qt::UserRole;
    // The column a stopped file's message starts in; it runs to the last.
    static constexpr int kMessageColumn = 1;

    explicit ClassTableModel(QObject* parent = nullptr);

    // Rows for these files after the others, in this order.
    void Append(std::vector<ClassMember> members);
    void Clear();

    const std::vector<ClassMember>& Members() const { return members_; }
    const std::vector<ClassRow>& Rows() const { return rows_; }
    bool Stopped(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<ClassColumn> columns_;
    std::vector<ClassMember> members_;
    std::vector<ClassRow> rows_;
    int verdictColumn_ = -1;
};

}  // namespace kurvo
