// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculation_table/calculation_table_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart/quantile_plot.h"
#include "core/decimal_separator.h"
#include "core/second_opinion_text.h"
#include "look/fonts.h"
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

void SetRow(QTableWidget& table, int row, const std::vector<std::string>& texts,
            Qt::Alignment alignment) {
    for (std::size_t column = 0; column < texts.size(); ++column) {
        auto* item = new QTableWidgetItem(Text(texts[column]));
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        table.setItem(row, static_cast<int>(column), item);
    }
}

}  // namespace

CalculationTableWindow::CalculationTableWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("CalculationTableWindow"));
    setWindowTitle(tr("Таблиця розрахунку"));
    setAccessibleName(windowTitle());
    setFont(TahomaPixels(kTextPixels));
    CreateControls();
    resize(kStartSize);
    Show(CalculationRecord{});
}

void CalculationTableWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    emptyNote_ = new QLabel(tr("Таблиця заповнюється після кожного завершеного розрахунку."), this);
    emptyNote_->setObjectName(QStringLiteral("EmptyNote"));
    layout->addWidget(emptyNote_);

    layout->addWidget(Caption(tr("Розрахунок X² за інтервалами"), this));
    intervals_ = ReadOnlyTable(QStringLiteral("IntervalTable"), tr("Таблиця інтервалів"), this);
    intervals_->setAccessibleDescription(
        tr("Для кожного інтервалу: межі, середина, частоти, ймовірності і доданок X²; "
           "останній рядок — суми"));
    intervals_->setColumnCount(static_cast<int>(kIntervalTableColumns));
    QStringList headers;
    for (const std::string& header : IntervalTableHeader()) {
        headers.append(Text(header));
    }
    intervals_->setHorizontalHeaderLabels(headers);
    // The term's long header keeps its width; the other columns share the rest.
    intervals_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    intervals_->horizontalHeader()->setSectionResizeMode(
        static_cast<int>(kIntervalTableColumns) - 1, QHeaderView::ResizeToContents);
    // As tall as its rows: the space goes to the second opinion below.
    intervals_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    intervals_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(intervals_);

    notes_ = new QLabel(this);
    notes_->setObjectName(QStringLiteral("TableNotes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(notes_);

    opinionCaption_ = Caption(tr("Друга думка: за вихідними значеннями, без інтервалів"), this);
    layout->addWidget(opinionCaption_);
    auto* opinionRow = new QHBoxLayout;
    opinionTable_ = ReadOnlyTable(QStringLiteral("OpinionTable"), tr("Друга думка"), this);
    opinionTable_->setColumnCount(2);
    opinionTable_->setHorizontalHeaderLabels({tr("Величина"), tr("Значення")});
    opinionTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    opinionTable_->horizontalHeader()->setStretchLastSection(true);
    opinionRow->addWidget(opinionTable_, 1);
    plot_ = new QuantilePlot(this, [](int pixels) { return TahomaPixels(pixels); });
    plot_->setMinimumSize(kPlotSize);
    opinionRow->addWidget(plot_, 1);
    layout->addLayout(opinionRow, 1);

    auto* copy = new QAction(tr("Копіювати таблицю"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &CalculationTableWindow::CopyToClipboard);
    addAction(copy);
    for (QTableWidget* table : {intervals_, opinionTable_}) {
        table->setContextMenuPolicy(Qt::ActionsContextMenu);
        table->addAction(copy);
    }
}

void CalculationTableWindow::Show(const CalculationRecord& record) {
    const char separator = DecimalSeparator();
    table_ = MakeIntervalTableText(record, separator);
    opinion_.clear();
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

void CalculationTableWindow::FillIntervals() {
    const bool empty = table_.rows.empty();
    emptyNote_->setVisible(empty);
    intervals_->setRowCount(static_cast<int>(table_.rows.size()));
    for (std::size_t row = 0; row < table_.rows.size(); ++row) {
        const IntervalTableRow& texts = table_.rows[row];
        SetRow(*intervals_, static_cast<int>(row), {texts.begin(), texts.end()}, Qt::AlignRight);
    }
    QStringList notes;
    for (const std::string& note : table_.notes) {
        notes.append(Text(note));
    }
    notes_->setText(notes.join(QLatin1Char('\n')));
    notes_->setVisible(!empty);
}

void CalculationTableWindow::FillOpinion(const CalculationRecord& record) {
    opinionTable_->setRowCount(static_cast<int>(opinion_.size()));
    for (std::size_t row = 0; row < opinion_.size(); ++row) {
        SetRow(*opinionTable_, static_cast<int>(row), {opinion_[row][0], opinion_[row][1]},
               Qt::AlignLeft);
    }
    plot_->Show(record.Completed() && record.secondOpinion ? *record.secondOpinion
                                                           : SecondOpinion{});
}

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

void CalculationTableWindow::Present() {
    PresentWindow(*this, placed_);
}

}  // namespace kurvo
