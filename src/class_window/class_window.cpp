// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_window/class_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>

#include "class_window/class_table_model.h"
#include "cli/class_report_command.h"
#include "cli/output_formats.h"
#include "cli/report_chart.h"
#include "export/commands/export_dialogs.h"
#include "export/report_pdf.h"
#include "look/fonts.h"
#include "look/icons.h"
#include "ui/entry/file_drop.h"
#include "ui/windows/error_box.h"
#include "ui/windows/window_frame.h"

namespace kurvo {
namespace {

// Shows a class of sample files in a sortable table, filled while the files are still being
// calculated. Open discards the previous class and starts the calculation; each result goes
// through Take into a waiting list, which a timer empties into the model in batches, and Finish
// shows the remainder and the summary. The view sees the model through a sorting proxy, so a row
// number from the table must be mapped to the source before it is used on the model. Copying and
// the report follow the order on screen and are enabled only when no calculation is running and
// there are rows.
constexpr int kTextPixels = 13;
const QSize kStartSize(1100, 640);
// The longest wait before an arrived result is shown while events are being handled. Results
// arriving within it share one table update, which keeps many quickly read files from redrawing
// the table one by one.
constexpr int kShowRowsEveryMs = 40;

}  // namespace

ClassWindow::ClassWindow(QWidget* mainWindow, std::function<void(const std::string&)> openStudent,
                         ExportDialogs* dialogs)
    : QMainWindow(mainWindow, Qt::Window),
      // Its own, so that the save dialog comes up over this window, not the main one.
      ownDialogs_(dialogs == nullptr ? std::make_unique<ExportFileDialogs>(this) : nullptr),
      dialogs_(dialogs != nullptr ? *dialogs : *ownDialogs_),
      openStudent_(std::move(openStudent)) {
    setObjectName(QStringLiteral("ClassWindow"));
    setWindowTitle(tr("Клас"));
    setAccessibleName(windowTitle());
    setWindowIcon(ProgramIcon());
    setFont(TahomaPixels(kTextPixels));
    CreateTable();
    CreateActions();
    CreateStatusLine();
    connect(&calculation_, &ClassCalculation::Calculated, this, &ClassWindow::Take);
    connect(&calculation_, &ClassCalculation::Finished, this, &ClassWindow::Finish);
    showArrived_.setSingleShot(true);
    showArrived_.setInterval(kShowRowsEveryMs);
    connect(&showArrived_, &QTimer::timeout, this, &ClassWindow::ShowArrived);
    // More files dropped here make a new class.
    connect(FileDrop::Install(*this), &FileDrop::FilesDropped, this,
            [this](const QStringList& paths) { Open(SystemFileNames(paths)); });
    // Never takes more than nine tenths of the free screen area in either direction: with 1000 by
    // 800 free, the limit is 900 by 720 and the window starts at 900 by 640.
    const QRect screenArea = QApplication::primaryScreen()->availableGeometry();
    resize(kStartSize.boundedTo(screenArea.size() * 9 / 10));
    UpdateActions();
}

ClassWindow::~ClassWindow() = default;

// Chains model, sorting proxy and view. Sorting rearranges only the proxy, so the model keeps the
// files' own order and can give it back.
void ClassWindow::CreateTable() {
    model_ = new ClassTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(ClassTableModel::kSortRole);
    // Matters only for text keys, such as names with Ukrainian letters; numeric keys are compared
    // as numbers.
    sorted_->setSortLocaleAware(true);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("ClassTable"));
    table_->setAccessibleName(QString::fromStdString(ClassTableName()));
    table_->setAccessibleDescription(
        tr("Рядок на кожен файл вибірки; Enter або подвійне клацання відкриває файл у "
           "головному вікні"));
    table_->setModel(sorted_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    table_->verticalHeader()->setVisible(false);
    QHeaderView* header = table_->horizontalHeader();
    header->setStretchLastSection(true);
    // A third click on a header gives the files' own order back.
    header->setSortIndicatorClearable(true);
    // Set before sorting is enabled, because enabling it sorts at once by the indicated column.
    // Section -1 names none, so the table starts in the files' order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    setCentralWidget(table_);

    connect(table_, &QTableView::activated, this, &ClassWindow::OpenRow);
    // Spans belong to row numbers of the view and do not move with the rows. New rows get theirs
    // when inserted; after a re-sort all are dropped and set again, or messages would cover the
    // results of other files. For an empty table the last row is -1 and nothing is spanned.
    connect(sorted_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { SpanMessages(first, last); });
    connect(sorted_, &QAbstractItemModel::layoutChanged, this, [this] {
        table_->clearSpans();
        SpanMessages(0, sorted_->rowCount() - 1);
    });
}

// The menu bar and the table's context menu share the same action objects, so enabling or
// disabling one in UpdateActions shows in both. Opening a student is offered only in the context
// menu, since it needs a current row.
void ClassWindow::CreateActions() {
    open_ = new QAction(tr("&Відкрити в головному вікні"), this);
    open_->setObjectName(QStringLiteral("OpenStudent"));
    connect(open_, &QAction::triggered, this, [this] { OpenRow(table_->currentIndex()); });

    copy_ = new QAction(tr("&Копіювати таблицю"), this);
    copy_->setObjectName(QStringLiteral("CopyClassTable"));
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy_->setShortcutContext(Qt::WindowShortcut);
    connect(copy_, &QAction::triggered, this, &ClassWindow::CopyTable);

    saveReport_ = new QAction(tr("З&берегти звіт класу…"), this);
    saveReport_->setObjectName(QStringLiteral("SaveClassReport"));
    saveReport_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    saveReport_->setShortcutContext(Qt::WindowShortcut);
    connect(saveReport_, &QAction::triggered, this, &ClassWindow::SaveReport);

    auto* close = new QAction(tr("&Закрити"), this);
    close->setObjectName(QStringLiteral("CloseClass"));
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("ClassMenu"));
    // Keeps the menu inside this window even where the platform would move it to a global bar.
    bar->setNativeMenuBar(false);
    for (QAction* action : {copy_, saveReport_, close}) {
        bar->addAction(action);
    }
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* action : {open_, copy_, saveReport_}) {
        table_->addAction(action);
    }
}

void ClassWindow::CreateStatusLine() {
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ClassSummary"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ClassProgress"));
    progress_->setAccessibleName(tr("Розрахунок класу"));
    progress_->setFormat(tr("%v з %m"));
    progress_->setMaximumWidth(320);
    statusBar()->addWidget(summary_, 1);
    statusBar()->addPermanentWidget(progress_);
    progress_->hide();
}

// The calculation is stopped first, so that no late result of the old class comes in. The timer
// and the waiting list must be cleared too, or rows already received would appear in the new
// class. UpdateActions comes after Start, as it asks whether a calculation is running.
void ClassWindow::Open(const std::vector<std::string>& files) {
    calculation_.Stop();
    showArrived_.stop();
    arrived_.clear();
    model_->Clear();
    table_->clearSpans();
    progress_->setRange(0, static_cast<int>(files.size()));
    progress_->setValue(0);
    progress_->show();
    summary_->clear();
    calculation_.Start(files);
    UpdateActions();
    PresentWindow(*this, placed_);
}

void ClassWindow::Take(const ClassMember& member) {
    arrived_.push_back(member);
    // A running timer is left alone. Restarting it with every result would put the display off for
    // as long as results keep coming quickly.
    if (!showArrived_.isActive()) {
        showArrived_.start();
    }
}

// Fits the columns only when the table was empty before, so that widths do not jump with every
// batch; Finish fits them once more over all rows.
void ClassWindow::ShowArrived() {
    const bool first = model_->rowCount() == 0;
    model_->Append(std::move(arrived_));
    arrived_.clear();
    // Counts the rows shown, not the results received, so the bar agrees with the table.
    progress_->setValue(model_->rowCount());
    if (first) {
        FitColumns();
    }
}

// The last results may still be waiting for the timer, so they are shown here directly. This has
// to come before the summary, which is made from the model's rows. The calculation already counts
// as ended when it reports Finished, so UpdateActions can enable the actions.
void ClassWindow::Finish() {
    showArrived_.stop();
    ShowArrived();
    progress_->hide();
    summary_->setText(QString::fromStdString(ClassSummary(model_->Rows())));
    FitColumns();
    UpdateActions();
    emit ClassCalculated();
}

void ClassWindow::UpdateActions() {
    const bool ready = !calculation_.Running() && model_->rowCount() > 0;
    const QString reason = calculation_.Running() ? tr("Клас ще розраховується.") : QString();
    for (QAction* action : {copy_, saveReport_}) {
        action->setEnabled(ready);
        // The text is a copy, so removing the mnemonic mark for the tooltip leaves the menu's
        // access key in place.
        action->setToolTip(ready ? action->text().remove(QLatin1Char('&')) : reason);
    }
}

// Takes row numbers of the sorted table, both ends included, and maps each to the model's row to
// ask whether that file stopped. With 8 columns, a message starting in column 1 spans 7.
void ClassWindow::SpanMessages(int first, int last) {
    const int columns = model_->columnCount();
    for (int row = first; row <= last; ++row) {
        if (model_->Stopped(sorted_->mapToSource(sorted_->index(row, 0)).row())) {
            table_->setSpan(row, ClassTableModel::kMessageColumn, 1,
                            columns - ClassTableModel::kMessageColumn);
        }
    }
}

// Fitting to contents also measures the messages, so the message column gets its width afterwards;
// the other way round it would be overwritten. The wider of the header and four digits wins: 30
// and 28 pixels give 30.
void ClassWindow::FitColumns() {
    table_->resizeColumnsToContents();
    // A message spans the results; n's own width is what its header and numbers need.
    const QFontMetrics metrics(table_->font());
    const int header = table_->horizontalHeader()->sectionSizeHint(ClassTableModel::kMessageColumn);
    table_->setColumnWidth(ClassTableModel::kMessageColumn,
                           std::max(header, metrics.horizontalAdvance(QStringLiteral("0000"))));
}

// Serves both a row activated in the table and the context menu, where the current index is
// invalid if no row has been chosen. The index is the proxy's: after sorting, its row 0 may be the
// model's row 5.
void ClassWindow::OpenRow(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const int row = sorted_->mapToSource(index).row();
    openStudent_(model_->Members()[static_cast<std::size_t>(row)].calculation.file);
}

// Gives copies of the members in the order the table is sorted in at this moment, stopped files
// among them. The table text and the report both build on it, so they list the files alike.
std::vector<ClassMember> ClassWindow::ShownMembers() const {
    std::vector<ClassMember> shown;
    for (int row = 0; row < sorted_->rowCount(); ++row) {
        const int source = sorted_->mapToSource(sorted_->index(row, 0)).row();
        shown.push_back(model_->Members()[static_cast<std::size_t>(source)]);
    }
    return shown;
}

QString ClassWindow::TableTsv() const {
    std::vector<FileCalculation> shown;
    for (const ClassMember& member : ShownMembers()) {
        shown.push_back(member.calculation);
    }
    return QString::fromStdString(CalculationsAsTsv(shown));
}

void ClassWindow::CopyTable() {
    // A disabled action does not trigger, but a direct call would get past that, so the state is
    // asked here as well.
    if (copy_->isEnabled()) {
        QApplication::clipboard()->setText(TableTsv());
    }
}

void ClassWindow::SaveReport() {
    if (!saveReport_->isEnabled()) {
        return;
    }
    // Taken once for both the proposed file name and the report, so the two cannot disagree when
    // midnight passes while the dialog is open.
    const QDateTime now = QDateTime::currentDateTime();
    const std::optional<QString> path =
        dialogs_.ChooseReportFile(ReportFileName(tr("Клас").toStdString(), now.date()));
    if (!path) {
        return;
    }
    // Path and time are captured by reference, so the command has to run before this method
    // returns. The members are collected inside it, in the order shown when the file is written.
    RunCommand(this, [this, &path, &now] {
        // Each student's chart is drawn anew; the main window's keeps what it shows.
        ReportChart chart;
        WriteClassReport(QFile::encodeName(*path).toStdString(), ShownMembers(), chart.View(), now);
    });
}

// Stopping sends no Finished, so Finish will not run; hiding the bar and updating the actions are
// therefore done here.
void ClassWindow::closeEvent(QCloseEvent* event) {
    // Nothing is left to look at: the files need not be read any further.
    if (calculation_.Running()) {
        calculation_.Stop();
        progress_->hide();
        UpdateActions();
    }
    QMainWindow::closeEvent(event);
}

}  // namespace kurvo
