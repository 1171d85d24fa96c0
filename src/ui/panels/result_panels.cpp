// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/result_panels.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QStyle>

#include "look/fonts.h"
#include "ui/panels/panel_canvas.h"
#include "ui/panels/test_panel.h"

namespace kurvo {
namespace {

// One value field: its rectangle on the parent and its name for screen readers. The creation loop
// pairs entry i with fields[i], so the table needs an entry for each slot, in Edit order.
struct FieldLayout {
    QRect bounds;
    const char* accessibleName;
};

// Edit1..Edit16 in order.
const FieldLayout kFields[] = {
    {{1129, 34, 65, 21},
     QT_TRANSLATE_NOOP("ResultPanels", "Експериментальне мінімальне значення, мм")},
    {{1129, 59, 65, 21},
     QT_TRANSLATE_NOOP("ResultPanels", "Експериментальне максимальне значення, мм")},
    {{1129, 84, 65, 21}, QT_TRANSLATE_NOOP("ResultPanels", "Експериментальний розмах, мм")},
    {{1129, 109, 65, 21}, QT_TRANSLATE_NOOP("ResultPanels", "Розрахункова кількість інтервалів")},
    {{1129, 134, 65, 21}, QT_TRANSLATE_NOOP("ResultPanels", "Скорегована кількість інтервалів")},
    {{1129, 159, 65, 21}, QT_TRANSLATE_NOOP("ResultPanels", "Розрахункова величина інтервалу, мм")},
    {{1129, 184, 65, 21}, QT_TRANSLATE_NOOP("ResultPanels", "Скорегована величина інтервалу, мм")},
    {{1129, 209, 65, 21}, QT_TRANSLATE_NOOP("ResultPanels", "Скореговане мінімальне значення, мм")},
    {{1129, 234, 65, 21},
     QT_TRANSLATE_NOOP("ResultPanels", "Скореговане максимальне значення, мм")},
    {{1129, 259, 65, 21},
     QT_TRANSLATE_NOOP("ResultPanels", "Експериментальне середнє арифметичне значення, мм")},
    {{1129, 284, 65, 21},
     QT_TRANSLATE_NOOP("ResultPanels", "Експериментальне середньоквадратичне відхилення, мм")},
    {{1129, 309, 65, 21}, QT_TRANSLATE_NOOP("ResultPanels", "Експериментальна дисперсія, мм²")},
    {{1129, 334, 65, 21},
     QT_TRANSLATE_NOOP("ResultPanels", "Експериментальне поле розсіювання, мм")},
    {{1105, 477, 35, 21},
     QT_TRANSLATE_NOOP("ResultPanels", "Розрахункове значення критерію Пірсона")},
    {{1188, 477, 35, 21}, QT_TRANSLATE_NOOP("ResultPanels", "Табличне значення критерію Пірсона")},
    {{1188, 452, 35, 21}, QT_TRANSLATE_NOOP("ResultPanels", "Число ступенів вільності")},
};

// One tool tip carrier, paired by index with tipCarriers, so entry 0 is Image3. Overlap matters
// here: the mean's carrier starts at y 253 while the one before it covers 232..256, so in rows
// 253..256 the mean's tip is the one shown.
struct CarrierLayout {
    QRect bounds;
    const char* toolTip;
};

// Image3..Image19 in creation order: where two overlap, the later one is on top.
const CarrierLayout kCarriers[] = {
    {{1087, 446, 65, 25}, QT_TRANSLATE_NOOP("ResultPanels", "рівень значущості")},
    {{1158, 446, 65, 25}, QT_TRANSLATE_NOOP("ResultPanels", "число ступенів вільності")},
    {{1072, 32, 161, 25},
     QT_TRANSLATE_NOOP("ResultPanels", "експериментальне мінімальне значення")},
    {{1072, 57, 161, 25},
     QT_TRANSLATE_NOOP("ResultPanels", "експериментальне максимальне значення")},
    {{1072, 82, 161, 25}, QT_TRANSLATE_NOOP("ResultPanels", "експериментальний розмах")},
    {{1072, 107, 161, 25}, QT_TRANSLATE_NOOP("ResultPanels", "розрахункова кількість інтервалів")},
    {{1072, 132, 161, 25}, QT_TRANSLATE_NOOP("ResultPanels", "скорегована кількість інтервалів")},
    {{1072, 157, 161, 25}, QT_TRANSLATE_NOOP("ResultPanels", "розрахункова величина інтервалу")},
    {{1072, 182, 161, 25}, QT_TRANSLATE_NOOP("ResultPanels", "скорегована величина інтервалу")},
    {{1072, 207, 161, 25}, QT_TRANSLATE_NOOP("ResultPanels", "скореговане мінімальне значення")},
    {{1072, 232, 161, 25}, QT_TRANSLATE_NOOP("ResultPanels", "скореговане максимальне значення")},
    {{1071, 253, 161, 25},
     QT_TRANSLATE_NOOP("ResultPanels", "експериментальне середнє\r\nарифметичне значення")},
    {{1072, 282, 161, 25},
     QT_TRANSLATE_NOOP("ResultPanels",
                       "експериметальне значення\r\nсередньоквадратичного відхилення")},
    {{1072, 307, 161, 25}, QT_TRANSLATE_NOOP("ResultPanels", "експериметальне значення дисперсії")},
    {{1072, 332, 161, 25},
     QT_TRANSLATE_NOOP("ResultPanels", "експериметальне значення поля розсіювання")},
    {{1087, 477, 65, 25},
     QT_TRANSLATE_NOOP("ResultPanels", "розрахункове значення критерію Пірсона")},
    {{1158, 477, 65, 25},
     QT_TRANSLATE_NOOP("ResultPanels",
                       "табличне значення критерію Пірсона при заданому рівні значущості")},
};

// Only marked for translation here and looked up through PanelText. A translation has to break its
// lines with \r\n as well, since OneLine replaces just that pair.
const char* const kTestPanelCaption = QT_TRANSLATE_NOOP(
    "ResultPanels",
    "Перевірка гіпотези про\r\nузгодженість законів\r\nрозподілу за критерієм\r\nПірсона:");

// The context must equal the one in the QT_TRANSLATE_NOOP marks above; with another one the lookup
// finds nothing and returns the source text.
QString PanelText(const char* text) {
    return QCoreApplication::translate("ResultPanels", text);
}

// What a screen reader says for a text laid out in several lines.
QString OneLine(QString text) {
    // One space per pair keeps the words on either side of a break apart. The argument is a copy,
    // so the caller's text keeps its lines for display.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

// QLineEdit keeps this many pixels between its frame and its text on either side.
constexpr int kLineEditTextMargin = 2;

// Compares the text's width in the field's own font with the room left inside the margins and the
// frame. With a contents width of 65, no text margins and a style frame of 2, the room is 65 - 2 *
// (2 + 2) = 57 pixels, and a text exactly 57 wide still counts as whole.
bool ShowsWhole(const QLineEdit& field, const QString& text) {
    const QMargins margins = field.textMargins();
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    const int room = field.contentsRect().width() - margins.left() - margins.right() -
                     2 * (frame + kLineEditTextMargin);
    return field.fontMetrics().horizontalAdvance(text) <= room;
}

// A result is read from its first digit: a written field shows the start of its text, as a
// read-only number field does, and a text longer than the field is given whole in its tool tip
// (the accessible value is the whole text anyway).
void ShowResultsFromTheirStart(QLineEdit* field) {
    // textChanged also reports text set by code, which textEdited would not, and these fields are
    // read-only. With the field as context, the connection ends when the field is destroyed.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        // Setting a text leaves the cursor at its end, which would scroll the first digits of a
        // long value out of view.
        field->setCursorPosition(0);
        // The empty string matters: it removes the tip of an earlier, longer value.
        field->setToolTip(ShowsWhole(*field, text) ? QString() : text);
    });
}

// Leaves the label without text and size; the caller sets both, since the two captions are fitted
// in different ways.
QLabel* CreateCaption(QWidget* parent, const char* name, QPoint position) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(TahomaPixels(15));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(position);
    return label;
}

// Only moves the panel, because PanelCanvas fixes its own size. Returning the argument's type
// keeps a TestPanel usable as one, which WatchFields needs. The description becomes the accessible
// name; a TestPanel writes its accessible description itself.
template <typename Panel>
Panel* PlacePanel(Panel* panel, const char* name, QPoint position, const QString& description) {
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAccessibleName(description);
    panel->move(position);
    return panel;
}

}  // namespace

// The parent owns every widget made here and the returned struct merely points at them, so it must
// not be used once the parent is gone.
ResultPanels CreateResultPanels(QWidget* parent) {
    ResultPanels panels;
    panels.parameterCaption = CreateCaption(parent, "Label1", {1072, 8});
    panels.parameterCaption->setText(
        QCoreApplication::translate("ResultPanels", "Параметри розподілу:"));
    panels.parameterCaption->resize(151, 18);
    // Fits the font to the label's current width, so the resize to 151 pixels has to come first.
    FitLabelFont(*panels.parameterCaption, panels.parameterCaption->width());
    panels.parameterPanel =
        PlacePanel(new PanelCanvas({161, 329}, parent), "Image1", {1072, 32},
                   QCoreApplication::translate("ResultPanels", "Панель параметрів розподілу"));
    // Stays empty until SetTestPanelCaption is called on it.
    panels.testCaption = CreateCaption(parent, "Label3", {1072, 368});
    panels.testPanel =
        PlacePanel(new TestPanel(parent), "Image2", {1072, 445},
                   QCoreApplication::translate("ResultPanels", "Панель перевірки гіпотези"));

    // Siblings created later lie on top: first the carriers in their order, then the fields.
    for (std::size_t i = 0; i < panels.tipCarriers.size(); ++i) {
        // A plain child widget draws no background of its own, so the painted panel stays visible
        // beneath while the carrier receives the mouse for the tip.
        auto* carrier = new QWidget(parent);
        // Index 0 is Image3 and index 16 is Image19, the reverse of the imageNumber - 3 in
        // TipCarrier.
        carrier->setObjectName(QStringLiteral("Image%1").arg(i + 3));
        carrier->setGeometry(kCarriers[i].bounds);
        const QString tip = PanelText(kCarriers[i].toolTip);
        carrier->setToolTip(tip);
        carrier->setAccessibleName(OneLine(tip));
        carrier->setAccessibleDescription(QCoreApplication::translate("ResultPanels", "Підказка"));
        panels.tipCarriers[i] = carrier;
    }
    for (std::size_t i = 0; i < panels.fields.size(); ++i) {
        auto* field = new QLineEdit(parent);
        field->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        field->setGeometry(kFields[i].bounds);
        field->setFont(TahomaPixels(11));
        field->setReadOnly(true);
        field->setAccessibleName(PanelText(kFields[i].accessibleName));
        // Connected while the field is still empty, so the first result written is already
        // handled.
        ShowResultsFromTheirStart(field);
        panels.fields[i] = field;
        if (i > 0) {
            // Each call puts a field right after the one before it, and the pairs add up to the
            // whole chain; the first field has no predecessor.
            QWidget::setTabOrder(panels.fields[i - 1], field);
        }
    }
    // Runs after the loop because the pointers are null until then. The order is degrees of
    // freedom, computed value, critical value, not the fields' numbering, and as all three are
    // QLineEdit pointers the compiler would not notice a swap.
    panels.testPanel->WatchFields(panels.Field(ResultField::Edit16),
                                  panels.Field(ResultField::Edit14),
                                  panels.Field(ResultField::Edit15));
    return panels;
}

void SetTestPanelCaption(QLabel& label) {
    const QString caption = PanelText(kTestPanelCaption);
    label.setText(caption);
    label.setAccessibleName(OneLine(caption));
    // The caption stands over the test panel and must not run past it.
    FitLabelFont(label, kTestPanelWidth);
    // Takes the size from the text and the font, so it must follow both.
    label.adjustSize();
}

}  // namespace kurvo
