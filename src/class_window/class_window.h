// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// class_window/: the window "Клас".
//
// "Клас": a teacher's folder of sample files in one table, filled on a worker thread as the files
// are calculated; a row opens its file in the main window, and the table goes out as
// tab-separated text or as the class report (the table, then every student's report).

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "class_window/class_calculation.h"

class QAction;
class QLabel;
class QProgressBar;
class QSortFilterProxyModel;
class QTableView;

namespace kurvo {

class ClassTableModel;
class ExportDialogs;

class ClassWindow : public QMainWindow {
    Q_OBJECT

  public:
    // openStudent loads a file (its bytes as the system names it) into the main window and
    // calculates it there. The class report's file is chosen in `dialogs` when given, otherwise
    // in a dialog over this window.
    ClassWindow(QWidget* mainWindow, std::function<void(const std::string&)> openStudent,
                ExportDialogs* dialogs = nullptr);
    ~ClassWindow() override;

    // Forgets the class shown, starts calculating these files in this order and brings the
    // window to the front.
    void Open(const std::vector<std::string>& files);
    bool Calculating() const { return calculation_.Running(); }

    // The rows in the order the table shows them, as `--results --format tsv` prints them.
    QString TableTsv() const;

  signals:
    // The last file of the class has its row.
    void ClassCalculated();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateTable();
    void CreateActions();
    void CreateStatusLine();
    void Take(const ClassMember& member);
    // The rows that arrived since the table last grew.
    void ShowArrived();
    void Finish();
    void UpdateActions();
    void SpanMessages(int first, int last);
    void FitColumns();
    void OpenRow(const QModelIndex& index);
    // The class's files in the order the table shows them.
    std::vector<ClassMember> ShownMembers() const;
    void CopyTable();
    void SaveReport();

    std::unique_ptr<ExportDialogs> ownDialogs_;
    ExportDialogs& dialogs_;
    std::function<void(const std::string&)> openStudent_;
    ClassCalculation calculation_;
    // Rows arrive faster than a table repaints: they are shown a few times a second.
    std::vector<ClassMember> arrived_;
    QTimer showArrived_;
    ClassTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* summary_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* saveReport_ = nullptr;
    QAction* open_ = nullptr;
    bool placed_ = false;
};

}  // namespace kurvo
