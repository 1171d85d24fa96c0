// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculation_table/calculation_table_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart/quantile_plot.h"
#include "core/decimal_separator.h"
#include "core/second_opinion_text.h"
#include "look/fonts.h"
#include "ui/menus/edit_menu.h"
#include "ui/windows/keyboard_tip.h"
#include "ui/windows/window_frame.h"

namespace kurvo {
namespace {

constexpr int kTextPixels = 13;
constexpr int kCaptionPixels = 15;
const QSize kStartSize(960, 720);
const QSize kPlotSize(380, 300);

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = TahomaPixels(kCaptionPixels);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Shared by the shortcut and the menu entry, so the key shown is the key that works.
QKeySequence CopyKey() {
    return QKeySequence(QKeySequence::Copy);
}

QTableWidget* ReadOnlyTable(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->verticalHeader()->setVisible(false);
    table->setWordWrap(false);
    return table;
}

// Fills cells from column 0 on. The row must already exist, so callers set the row count first;
// the table owns the new items and deletes those they replace.
void SetRow(QTableWidget& table, int row, const std::vector<std::string>& texts,
            Qt::Alignment alignment) {
    for (std::size_t column = 0; column < texts.size(); ++column) {
        auto* item = new QTableWidgetItem(Text(texts[column]));
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        table.setItem(row, static_cast<int>(column), item);
    }
}

}  // namespace

// Being a child of the main window, it is deleted with it, yet Qt::Window makes it a separate
// top-level window. The controls must exist before Show, which writes into them; the blank record
// puts every part into its empty state.
CalculationTableWindow::CalculationTableWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("CalculationTableWindow"));
    setWindowTitle(tr("Таблиця розрахунку"));
    setAccessibleName(windowTitle());
    setFont(TahomaPixels(kTextPixels));
    CreateControls();
    CreateKeys();
    resize(kStartSize);
    Show(CalculationRecord{});
}

// Builds the stale note on top and, below it, one scrolled column: empty note, interval table,
// notes, then the second opinion's table and plot side by side. Texts that depend on a calculation
// are filled in later by Show and SetUnavailability.
void CalculationTableWindow::CreateControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Above the scrolled part: seen however far the tables are scrolled.
    staleNote_ = new QLabel(this);
    staleNote_->setObjectName(QStringLiteral("StaleNote"));
    staleNote_->setWordWrap(true);
    staleNote_->setMargin(6);
    // Without this a label does not paint its palette's Window colour, and the warning would have
    // no background.
    staleNote_->setAutoFillBackground(true);
    QPalette warning = staleNote_->palette();
    warning.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xc4));
    // Set together with the background, so a dark theme's light text cannot end up on pale yellow.
    warning.setColor(QPalette::WindowText, Qt::black);
    staleNote_->setPalette(warning);
    staleNote_->hide();
    outer->addWidget(staleNote_);

    // On a small screen the window is smaller than its content: the content scrolls, and keeps
    // the plot at a readable size.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("TableScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the window's size and scrolls only once it would go below its minimum
    // size.
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    auto* layout = new QVBoxLayout(content);
    emptyNote_ = new QLabel(
        tr("Таблиця заповнюється після кожного завершеного розрахунку."), content);
    emptyNote_->setObjectName(QStringLiteral("EmptyNote"));
    layout->addWidget(emptyNote_);

    layout->addWidget(Caption(tr("Розрахунок X² за інтервалами"), content));
    intervals_ = ReadOnlyTable(QStringLiteral("IntervalTable"),
                               tr("Таблиця інтервалів"), content);
    intervals_->setAccessibleDescription(
        tr("Для кожного інтервалу: межі, середина, частоти, ймовірності і доданок X²; "
           "останній рядок — суми"));
    // The column count comes before the header labels, which are applied only to columns that
    // exist.
    intervals_->setColumnCount(static_cast<int>(kIntervalTableColumns));
    QStringList headers;
    for (const std::string& header : IntervalTableHeader()) {
        headers.append(Text(header));
    }
    intervals_->setHorizontalHeaderLabels(headers);
    // The term's long header keeps its width; the other columns share the rest.
    intervals_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Must follow the call above, which sets the mode of every column and would undo this
    // exception.
    intervals_->horizontalHeader()->setSectionResizeMode(
        static_cast<int>(kIntervalTableColumns) - 1, QHeaderView::ResizeToContents);
    // As tall as its rows: the space goes to the second opinion below.
    intervals_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Maximum makes the height hint an upper limit, so spare height is not given to this table.
    intervals_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(intervals_);

    notes_ = new QLabel(content);
    notes_->setObjectName(QStringLiteral("TableNotes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    AttachReadOnlyTextMenu(*notes_);
    layout->addWidget(notes_);

    opinionCaption_ = Caption(tr("Друга думка: за вихідними значеннями, без інтервалів"), content);
    layout->addWidget(opinionCaption_);
    auto* opinionRow = new QHBoxLayout;
    opinionTable_ = ReadOnlyTable(QStringLiteral("OpinionTable"), tr("Друга думка"), content);
    opinionTable_->setColumnCount(2);
    opinionTable_->setHorizontalHeaderLabels({tr("Величина"), tr("Значення")});
    opinionTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    opinionTable_->horizontalHeader()->setStretchLastSection(true);
    opinionRow->addWidget(opinionTable_, 1);
    // The plot gets a function instead of a font, so it can ask for Tahoma at whichever pixel size
    // it needs.
    plot_ = new QuantilePlot(content, [](int pixels) { return TahomaPixels(pixels); });
    // This minimum is what makes the scroll area scroll instead of squeezing the plot.
    plot_->setMinimumSize(kPlotSize);
    opinionRow->addWidget(plot_, 1);
    layout->addLayout(opinionRow, 1);

    for (QTableWidget* table : {intervals_, opinionTable_}) {
        table->setContextMenuPolicy(Qt::CustomContextMenu);
        // A table reports the click in its viewport's coordinates, which exclude the headers, so
        // the viewport does the mapping. The pointer is captured by value because the loop
        // variable changes.
        connect(table, &QWidget::customContextMenuRequested, this,
                [this, table](const QPoint& at) { ShowMenu(table->viewport()->mapToGlobal(at)); });
    }
}

// Sets up the window's keys: copy, and Escape or Ctrl+W to close. The copy key stays active while
// copying is unavailable, so that pressing it explains the reason instead of doing nothing.
void CalculationTableWindow::CreateKeys() {
    // One shortcut decides for the whole window, before a table would copy its own cell.
    auto* copy = new QShortcut(CopyKey(), this);
    copy->setObjectName(QStringLiteral("CopyTableKey"));
    connect(copy, &QShortcut::activated, this, [this] {
        // The tip goes to the focused widget when that belongs to this window; with focus
        // elsewhere or nowhere, the window itself carries it.
        if (unavailability_.isEmpty()) {
            CopyToClipboard();
        } else if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this) {
            ShowKeyboardTip(*focus, unavailability_);
        } else {
            ShowKeyboardTip(*this, unavailability_);
        }
    });
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    }
}

// Builds a new menu for each request, so the copy entry reflects unavailability_ at that moment.
// popup returns at once, hence a heap object that deletes itself on closing.
void CalculationTableWindow::ShowMenu(const QPoint& globalPosition) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("CalculationTableMenu"));
    menu->setAccessibleName(tr("Меню таблиці розрахунку"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    QAction* copy =
        menu->addAction(tr("&Копіювати таблицю"), this, &CalculationTableWindow::CopyToClipboard);
    copy->setObjectName(QStringLiteral("CopyTable"));
    // Shown beside the text; the window's own shortcut runs it while the menu is closed.
    copy->setShortcut(CopyKey());
    // A disabled entry cannot be triggered, which is why CopyToClipboard does no check of its own;
    // the tooltip gives the reason.
    copy->setEnabled(unavailability_.isEmpty());
    copy->setToolTip(unavailability_);
    menu->addSeparator();
    QAction* close = menu->addAction(tr("&Закрити"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("CloseTable"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    menu->popup(globalPosition);
}

// Turns the record into texts once and keeps them in table_ and opinion_, from which both the
// widgets and CopyText read, so a copy matches what is displayed. Both must be updated before the
// Fill methods run.
void CalculationTableWindow::Show(const CalculationRecord& record) {
    // Read once, so the intervals and the second opinion use the same separator.
    const char separator = DecimalSeparator();
    table_ = MakeIntervalTableText(record, separator);
    opinion_.clear();
    // FillOpinion tests the same condition for the plot; keep the two alike, or the table and the
    // plot could disagree about whether there is an opinion.
    if (record.Completed() && record.secondOpinion) {
        for (const OpinionLine& line :
             SecondOpinionLines(*record.secondOpinion, record.Field(ResultField::Edit10).value,
                                record.Field(ResultField::Edit11).value, separator)) {
            opinion_.push_back({line.label, line.value});
        }
    }
    FillIntervals();
    FillOpinion(record);
}

// Shows table_ in the widgets. Setting the row count also drops rows left over from a longer
// earlier table. The empty note and the calculation's notes are never visible together.
void CalculationTableWindow::FillIntervals() {
    const bool empty = table_.rows.empty();
    emptyNote_->setVisible(empty);
    intervals_->setRowCount(static_cast<int>(table_.rows.size()));
    for (std::size_t row = 0; row < table_.rows.size(); ++row) {
        const IntervalTableRow& texts = table_.rows[row];
        SetRow(*intervals_, static_cast<int>(row), {texts.begin(), texts.end()}, Qt::AlignRight);
    }
    // Joined with line breaks, so two notes take two lines in the one label.
    QStringList notes;
    for (const std::string& note : table_.notes) {
        notes.append(Text(note));
    }
    notes_->setText(notes.join(QLatin1Char('\n')));
    notes_->setVisible(!empty);
}

// Lists opinion_ as label and value, but takes the plot's data from the record, because opinion_
// holds only texts.
void CalculationTableWindow::FillOpinion(const CalculationRecord& record) {
    opinionTable_->setRowCount(static_cast<int>(opinion_.size()));
    for (std::size_t row = 0; row < opinion_.size(); ++row) {
        SetRow(*opinionTable_, static_cast<int>(row), {opinion_[row][0], opinion_[row][1]},
               Qt::AlignLeft);
    }
    // A default SecondOpinion replaces the previous sample's data when there is none to plot.
    plot_->Show(record.Completed() && record.secondOpinion ? *record.secondOpinion
                                                           : SecondOpinion{});
}

// Appends one line per opinion entry to the interval text, with a tab between label and value, so
// a spreadsheet puts them into two columns. When opinion_ is empty, only the interval text is
// returned.
QString CalculationTableWindow::CopyText() const {
    std::string text = IntervalTableTsv(table_);
    for (const auto& [label, value] : opinion_) {
        text += label + '\t' + value + '\n';
    }
    return Text(text);
}

void CalculationTableWindow::CopyToClipboard() {
    QApplication::clipboard()->setText(CopyText());
}

// An empty reason means copying is available. The reason is also kept for the copy key and the
// menu, which read it when used. Call this after Show when both change: the note's visibility is
// decided from the rows table_ holds at this moment.
void CalculationTableWindow::SetUnavailability(const QString& reason) {
    unavailability_ = reason;
    // A table that no longer matches the sample says so; an empty one has its own note.
    staleNote_->setText(reason);
    staleNote_->setVisible(!reason.isEmpty() && !table_.rows.empty());
}

void CalculationTableWindow::Present() {
    PresentWindow(*this, placed_);
}

}  // namespace kurvo
