// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ui/entry/: sample entry: the grid, what a key or a paste may put into a cell, the
// identification, the size selector, undo and a dropped file.
//
// The sample entry grid: a fixed column of row numbers and a value column whose cell editor
// is always open on the current value cell and filters every typed character.

#include <QAction>
#include <QLineEdit>
#include <QPoint>
#include <QTableView>

#include "ui/entry/sample_grid_model.h"

namespace kurvo {

class SampleGrid : public QTableView {
    Q_OBJECT

  public:
    enum class ScrollBars { None, Vertical, Both };

    // The start-up grid: at 30, 87 of its parent, 123 x 484 showing twenty rows, 50 numbered
    // rows, value cell 21 current while the grid shows its top, and both bars where needed.
    explicit SampleGrid(QWidget* parent = nullptr);

    int RowCount() const;
    // Also gives back the vertical bar when the bars are off and the rows no longer fit.
    void SetRowCount(int count);
    // Column 1 of `row`, counted from 0; rows hidden by a smaller count keep their texts.
    QString ValueText(int row) const;
    void SetValueText(int row, const QString& text);
    // The value as measured: the line Load or a paste read it from, while the cell still holds
    // what was written from it, else the cell's text.
    QString MeasuredValueText(int row) const;
    void SetMeasuredValue(int row, const QString& text, const QString& measured);
    QString NumberText(int row) const;
    void SetNumberText(int row, const QString& text);
    // Column 0 of every row shown gets its number, counted from 1.
    void NumberRows();
    // Empties column 1 of the rows shown.
    void EmptyValues();

    // Focus to the grid with value cell `row` current and in view.
    void FocusValueCell(int row);
    // (column, row) of the current cell; (-1, -1) when there is none.
    QPoint CurrentCell() const;
    // Moves the selection and the current cell to (0, 0), so no value cell stays highlighted.
    void SelectNumberOrigin();

    ScrollBars ScrollBarSetting() const;
    void SetScrollBars(ScrollBars setting);

    // The cell editor's undo and redo are `undo` and `redo`, and its paste keys and menu item ask
    // for PasteRequested.
    void AttachUndo(QAction& undo, QAction& redo);
    // Inserts pasted text at the editor's caret, as the editor's own paste would.
    void InsertIntoCell(const QString& text);

  signals:
    void PasteRequested();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateEditorGeometries() override;

  private:
    void FollowModel(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void PlaceEditor();
    // Tab and Shift+Tab leave the grid for the next or previous control.
    void LeaveGrid(bool forward);
    int RowsInView() const;

    SampleGridModel* model_;
    QLineEdit* editor_;
    ScrollBars scrollBars_ = ScrollBars::Both;
    // Set while the focus rests on the grid itself instead of going on to the editor.
    bool keepFocusOnGrid_ = false;
};

}  // namespace kurvo
