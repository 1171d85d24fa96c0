// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/test_panel.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "ui/panels/test_panel_text.h"

namespace kurvo {

TestPanel::TestPanel(QWidget* parent)
    : PanelCanvas(QSize(kTestPanelWidth, kTestPanelHeight), parent) {}

// Keeps the pointers and reads the fields anew on each Describe, so the fields must live as long
// as they can be read. Meant to be called once, since each call adds its own connections.
void TestPanel::WatchFields(const QLineEdit* degrees, const QLineEdit* chiSquare,
                            const QLineEdit* critical) {
    degrees_ = degrees;
    chiSquare_ = chiSquare;
    critical_ = critical;
    for (const QLineEdit* field : {degrees, chiSquare, critical}) {
        connect(field, &QLineEdit::textChanged, this, [this] { Describe(); });
    }
    Describe();
}

void TestPanel::NoteVerdict(std::string relationSign, std::string word) {
    relationSign_ = std::move(relationSign);
    word_ = std::move(word);
    Describe();
}

void TestPanel::ForgetVerdict() {
    // An empty word makes TestPanelText return an empty text, so the description is cleared until
    // the next verdict, even if the fields change meanwhile.
    NoteVerdict({}, {});
}

void TestPanel::Describe() {
    const auto text = [](const QLineEdit* field) {
        // Before WatchFields the pointers are null and read as empty.
        return field != nullptr ? field->text().toStdString() : std::string();
    };
    const QString description = QString::fromStdString(
        TestPanelText({text(degrees_), text(chiSquare_), text(critical_), relationSign_, word_}));
    // Skips the change notice to screen readers when the text is the same.
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
    }
}

namespace {

// Size of the last pieces painted, so PaintPieces leaves the canvas at it for DrawTestPanelText.
constexpr int kVerdictPoints = 11;

}  // namespace

// Offsets follow measured widths: if "a=" is 18 pixels wide, it fills 11..28 and the level starts
// at 12 + 18 = 30, leaving one pixel between.
std::vector<PanelPiece> TestPanelPieces(const PanelCanvas& canvas) {
    const int x12 = canvas.TextWidth(QStringLiteral("X"), 12);
    const int a12 = canvas.TextWidth(QStringLiteral("a="), 12);
    const int two12 = canvas.TextWidth(QStringLiteral("2"), 12);
    return {
        // Significance level, then the degrees of freedom with Edit16 to the right.
        {12, 11, 5, QStringLiteral("a=")},
        {9, 12 + a12, 8, QStringLiteral("0,05")},
        {12, 97, 5, QStringLiteral("f=")},
        // Computed chi-square, Edit14 to the right.
        {12, 3, 30, QStringLiteral("X")},
        {8, 4 + x12, 26, QStringLiteral("2")},
        {12, 1 + x12 + two12, 30, QStringLiteral("=")},
        // Critical chi-square with its index, Edit15 to the right.
        {12, 85, 30, QStringLiteral("X")},
        {8, 96, 26, QStringLiteral("2")},
        {8, 96, 37, QStringLiteral("a")},
        {12, 102, 30, QStringLiteral("=")},
        // The verdict sentence, waiting for its last word; the verdict keeps its font.
        {kVerdictPoints, 3, 56, QCoreApplication::translate("TestPanel", "  Отже, гіпотеза про")},
        {kVerdictPoints, 3, 74, QCoreApplication::translate("TestPanel", "відповідність порівню-")},
        {kVerdictPoints, 3, 92, QCoreApplication::translate("TestPanel", "ваних розподілів")},
    };
}

void DrawTestPanel(PanelCanvas& canvas) {
    PaintEmptyPanel(canvas);
    PaintPieces(canvas, TestPanelPieces(canvas));
}

void DrawTestPanel(TestPanel& panel) {
    // The cast selects the canvas overload; without it this function would call itself endlessly.
    DrawTestPanel(static_cast<PanelCanvas&>(panel));
    panel.ForgetVerdict();
}

// Only paints; the accessible description learns of the verdict through NoteVerdict.
void DrawTestPanelText(PanelCanvas& canvas, int x, int y, const std::string& text) {
    canvas.TextOut(x, y, QString::fromStdString(text));
}

}  // namespace kurvo
