// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_grid.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "core/decimal_separator.h"
#include "ui/entry/edit_commands.h"
#include "ui/entry/sample_cell_validator.h"
#include "ui/entry/sample_key_filter.h"
#include "ui/entry/separator_hint.h"
#include "ui/entry/typed_character.h"
#include "ui/windows/keyboard_tip.h"

namespace kurvo {
namespace {

constexpr int kNumberColumnWidth = 25;
constexpr int kValueColumnWidth = 75;
constexpr int kRowHeight = 23;
constexpr int kGridLineWidth = 1;
constexpr int kBorderWidth = 2;
// The room the grid's width leaves for a vertical bar.
constexpr int kScrollBarWidth = 17;
constexpr int kRowsShown = 20;
constexpr int kStartUpCurrentRow = 20;
constexpr QPoint kPosition(30, 87);

// Bars exactly as wide as the grid's room for them, whatever the style's own width.
class ScrollBarWidthStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent) {
            return kScrollBarWidth;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The number column is fixed: it never looks chosen, even while the current cell rests in it
// after a size choice.
class FixedColumnDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == SampleGridModel::kNumberColumn) {
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        }
    }
};

bool IsEditingShortcut(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey shortcut :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy, QKeySequence::Cut,
          QKeySequence::SelectAll}) {
        if (key.matches(shortcut)) {
            return true;
        }
    }
    return false;
}

void SetUpSections(QHeaderView* header, int size) {
    header->hide();
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(size);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
}

}  // namespace

SampleGrid::SampleGrid(QWidget* parent)
    : QTableView(parent), model_(new SampleGridModel(this)), editor_(nullptr) {
    setObjectName(QStringLiteral("StringGrid1"));
    setAccessibleName(tr("Таблиця значень"));
    setModel(model_);
    setItemDelegate(new FixedColumnDelegate(this));

    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(kBorderWidth);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    viewport()->setCursor(Qt::IBeamCursor);

    // Qt paints each grid line inside its section, so a section is its cell and one line.
    SetUpSections(verticalHeader(), kRowHeight + kGridLineWidth);
    SetUpSections(horizontalHeader(), kValueColumnWidth + kGridLineWidth);
    setColumnWidth(SampleGridModel::kNumberColumn, kNumberColumnWidth + kGridLineWidth);

    auto* barStyle = new ScrollBarWidthStyle;
    barStyle->setParent(this);
    verticalScrollBar()->setStyle(barStyle);
    horizontalScrollBar()->setStyle(barStyle);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setTracking(true);
    SetScrollBars(ScrollBars::Both);

    editor_ = new QLineEdit(viewport());
    editor_->setObjectName(QStringLiteral("StringGrid1Editor"));
    editor_->setFrame(false);
    // The grid hands the focus on to the editor; the editor is no tab stop of its own.
    editor_->setFocusPolicy(Qt::ClickFocus);
    // Composed input would pass by the key filter.
    editor_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Pasted text passes by the filter too, but neither a line break nor a flood gets in.
    editor_->setMaxLength(kMaxSampleCellLength);
    editor_->setValidator(new SampleCellValidator(editor_));
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_->SetText(SampleGridModel::kValueColumn, currentIndex().row(), text);
    });
    connect(model_, &QAbstractItemModel::dataChanged, this, &SampleGrid::FollowModel);

    setGeometry(kPosition.x(), kPosition.y(),
                kNumberColumnWidth + kValueColumnWidth + 2 * kGridLineWidth + 2 * kBorderWidth +
                    kScrollBarWidth,
                kRowsShown * (kRowHeight + kGridLineWidth) + 2 * kBorderWidth);
    NumberRows();

    // Current, but not scrolled to: the grid opens at its top.
    setAutoScroll(false);
    setCurrentIndex(model_->index(kStartUpCurrentRow, SampleGridModel::kValueColumn));
    setAutoScroll(true);
}

int SampleGrid::RowCount() const {
    return model_->rowCount();
}

void SampleGrid::SetRowCount(int count) {
    model_->SetRowCount(count);
    if (scrollBars_ == ScrollBars::None && RowCount() > RowsInView()) {
        SetScrollBars(ScrollBars::Vertical);
    }
    PlaceEditor();
}

QString SampleGrid::ValueText(int row) const {
    return model_->Text(SampleGridModel::kValueColumn, row);
}

void SampleGrid::SetValueText(int row, const QString& text) {
    model_->SetText(SampleGridModel::kValueColumn, row, text);
}

QString SampleGrid::MeasuredValueText(int row) const {
    return model_->MeasuredValue(row);
}

void SampleGrid::SetMeasuredValue(int row, const QString& text, const QString& measured) {
    model_->SetMeasuredValue(row, text, measured);
}

QString SampleGrid::NumberText(int row) const {
    return model_->Text(SampleGridModel::kNumberColumn, row);
}

void SampleGrid::SetNumberText(int row, const QString& text) {
    model_->SetText(SampleGridModel::kNumberColumn, row, text);
}

void SampleGrid::NumberRows() {
    for (int row = 0; row < RowCount(); ++row) {
        SetNumberText(row, QString::number(row + 1));
    }
}

void SampleGrid::EmptyValues() {
    for (int row = 0; row < RowCount(); ++row) {
        SetValueText(row, QString());
    }
}

void SampleGrid::FocusValueCell(int row) {
    const QModelIndex cell = model_->index(row, SampleGridModel::kValueColumn);
    if (cell.isValid()) {
        setCurrentIndex(cell);
    }
    setFocus(Qt::OtherFocusReason);
}

QPoint SampleGrid::CurrentCell() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1);
}

void SampleGrid::SelectNumberOrigin() {
    selectionModel()->setCurrentIndex(model_->index(0, SampleGridModel::kNumberColumn),
                                      QItemSelectionModel::ClearAndSelect);
}

SampleGrid::ScrollBars SampleGrid::ScrollBarSetting() const {
    return scrollBars_;
}

void SampleGrid::SetScrollBars(ScrollBars setting) {
    scrollBars_ = setting;
    setVerticalScrollBarPolicy(setting == ScrollBars::None ? Qt::ScrollBarAlwaysOff
                                                           : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(setting == ScrollBars::Both ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
}

void SampleGrid::AttachUndo(QAction& undo, QAction& redo) {
    EditCommands::Install(*editor_, undo, redo, [this] { emit PasteRequested(); });
}

void SampleGrid::InsertIntoCell(const QString& text) {
    editor_->insert(text);
}

void SampleGrid::contextMenuEvent(QContextMenuEvent* event) {
    // A right click has made the cell under it current: its editor's menu serves the grid.
    if (editor_->isVisible()) {
        QContextMenuEvent forwarded(event->reason(), editor_->mapFromGlobal(event->globalPos()),
                                    event->globalPos(), event->modifiers());
        QCoreApplication::sendEvent(editor_, &forwarded);
    }
}

bool SampleGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            LeaveGrid(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (IsEditingShortcut(*key)) {
            // Copy, cut and select all act on the editor as it has them; undo, redo and paste
            // are taken over before this.
            return QTableView::eventFilter(watched, event);
        }
        const char separator = DecimalSeparator();
        const std::optional<char32_t> typed = TypedCharacter(*key);
        const bool typesSeparator =
            IsKeypadDecimalKey(*key) ||
            (typed && SampleKeyCharacter(*typed, separator) == char32_t(separator));
        if (typesSeparator && key->text() != QLatin1Char(separator)) {
            // The keypad's decimal key, whatever its layout gives, and the other separator's
            // key type the user's separator, under the same rules as its own key.
            QKeyEvent separatorKey(QEvent::KeyPress, Qt::Key(separator),
                                   key->modifiers() & ~Qt::KeypadModifier,
                                   QString(QLatin1Char(separator)));
            QCoreApplication::sendEvent(editor_, &separatorKey);
            return true;
        }
        if (typed && TypedWithAlt(*key)) {
            return true;
        }
        if (typed && !SampleKeyAccepted(*typed, editor_->text().toStdString(), separator)) {
            // A typed character is never dropped in silence; Enter, Escape and Ctrl keys type
            // nothing a user expects to see, also where the layout gives a Ctrl key its own
            // letter (Ctrl+Т without a Latin layout beside it). A key held down says it once, not
            // again at each of its repeats.
            const Qt::KeyboardModifiers modifiers = key->modifiers();
            const bool ctrlKey =
                (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
            if (*typed >= U' ' && *typed != U'\x7f' && !ctrlKey && !key->isAutoRepeat()) {
                ShowKeyboardTip(*editor_, SeparatorHint(separator));
            }
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void SampleGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (editor_ == nullptr) {
        return;
    }
    if (editor_->hasFocus() && current.column() != SampleGridModel::kValueColumn) {
        // Hiding the focused editor would send the focus off to another control.
        keepFocusOnGrid_ = true;
        setFocus(Qt::OtherFocusReason);
        keepFocusOnGrid_ = false;
    }
    editor_->setText(model_->Text(SampleGridModel::kValueColumn, current.row()));
    editor_->selectAll();
    editor_->setAccessibleName(tr("Значення №%1").arg(current.row() + 1));
    editor_->setAccessibleDescription(SeparatorHint(DecimalSeparator()));
    PlaceEditor();
    if (hasFocus() && !editor_->isHidden()) {
        editor_->setFocus(Qt::OtherFocusReason);
    }
}

void SampleGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (keepFocusOnGrid_) {
        return;
    }
    // A click chooses the cell under the pointer once this returns; scrolling to the old current
    // cell first would slide another cell under it.
    const bool byClick = event->reason() == Qt::MouseFocusReason;
    setAutoScroll(!byClick);
    const QModelIndex current = currentIndex();
    if (current.column() != SampleGridModel::kValueColumn) {
        setCurrentIndex(model_->index(std::max(current.row(), 0), SampleGridModel::kValueColumn));
    }
    setAutoScroll(true);
    if (!byClick) {
        scrollTo(currentIndex());
    }
    PlaceEditor();
    if (!editor_->isHidden()) {
        editor_->setFocus(event->reason());
    }
}

void SampleGrid::mousePressEvent(QMouseEvent* event) {
    // The number column cannot be chosen: a click there only brings the focus to the grid.
    if (indexAt(event->position().toPoint()).column() == SampleGridModel::kNumberColumn) {
        setFocus(Qt::MouseFocusReason);
        // Shows where the typing will go, as nothing under the pointer was chosen.
        scrollTo(currentIndex());
        return;
    }
    QTableView::mousePressEvent(event);
}

void SampleGrid::mouseMoveEvent(QMouseEvent* event) {
    if (indexAt(event->position().toPoint()).column() == SampleGridModel::kNumberColumn) {
        return;
    }
    QTableView::mouseMoveEvent(event);
}

QModelIndex SampleGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (target.isValid() && target.column() != SampleGridModel::kValueColumn) {
        return model_->index(target.row(), SampleGridModel::kValueColumn);
    }
    return target;
}

void SampleGrid::updateEditorGeometries() {
    QTableView::updateEditorGeometries();
    PlaceEditor();
}

void SampleGrid::FollowModel(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    const QModelIndex current = currentIndex();
    if (current.column() != SampleGridModel::kValueColumn || current.row() < topLeft.row() ||
        current.row() > bottomRight.row()) {
        return;
    }
    const QString text = model_->Text(SampleGridModel::kValueColumn, current.row());
    // Unchanged text keeps the caret where the user left it.
    if (editor_->text() != text) {
        editor_->setText(text);
    }
}

void SampleGrid::PlaceEditor() {
    if (editor_ == nullptr) {
        return;
    }
    const QModelIndex current = currentIndex();
    if (current.column() != SampleGridModel::kValueColumn) {
        editor_->hide();
        return;
    }
    // The cell without its grid lines.
    editor_->setGeometry(visualRect(current).adjusted(0, 0, -kGridLineWidth, -kGridLineWidth));
    editor_->show();
}

void SampleGrid::LeaveGrid(bool forward) {
    keepFocusOnGrid_ = true;
    setFocus(Qt::OtherFocusReason);
    focusNextPrevChild(forward);
    keepFocusOnGrid_ = false;
    // Nothing else takes the focus: it stays in the cell.
    if (hasFocus()) {
        editor_->setFocus(Qt::OtherFocusReason);
    }
}

int SampleGrid::RowsInView() const {
    return (height() - 2 * frameWidth()) / (kRowHeight + kGridLineWidth);
}

}  // namespace kurvo
