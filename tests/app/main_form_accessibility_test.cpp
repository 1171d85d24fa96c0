// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns from the assembled windows.

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>

#include "main_form_fixture.h"
#include "ui/panels/panel_canvas.h"

namespace kurvo::testing {
namespace {

using MainFormAccessibilityTest = MainFormTest;

// Checks the roles, names and descriptions that the windows, the size selector, the test panel and
// the chart offer to assistive technology. Each test drives the real form through the fixture,
// then asks Qt for a widget's accessible interface through this helper and compares the texts with
// what the form should be showing. The steps of the last test build on one another: the
// coordinates picked halfway still shape the chart's text after Clear.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

TEST_F(MainFormAccessibilityTest, HelpIsAWindowAndAMessageKeepsItsLines) {
    Click("Help");
    ASSERT_TRUE(form2_->isVisible());
    EXPECT_EQ(Accessible(form2_)->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(form2_)->text(QAccessible::Name), "Довідка");

    // In the first pair each "\r\n" inside the text must come back as a plain "\n".
    const struct {
        const char* shown;
        const char* spoken;
    } messages[] = {
        {"Перевірте правильність вводу значення №7\r\nу файлі або введіть його безпосередньо "
         "у\r\nкомірку.",
         "Перевірте правильність вводу значення №7\nу файлі або введіть його безпосередньо "
         "у\nкомірку."},
        // The line break and the indentation that place a message are not read out.
        {"\r\n   Будь ласка, введіть ідентифікаційні дані!",
         "Будь ласка, введіть ідентифікаційні дані!"},
    };
    for (const auto& message : messages) {
        form_->ShowErrorWindow(message.shown);
        QAccessibleInterface* window = Accessible(form3_);
        EXPECT_EQ(window->role(), QAccessible::AlertMessage);
        EXPECT_EQ(window->text(QAccessible::Name), "Помилка!");
        EXPECT_EQ(window->text(QAccessible::Description), message.spoken);
        // The label inside the window has to give the same cleaned text as the window's
        // description, not the raw string that was passed in.
        EXPECT_EQ(Accessible(form3_->findChild<QLabel*>("Label1"))->text(QAccessible::Name),
                  message.spoken);
    }
}

TEST_F(MainFormAccessibilityTest, SizeSelectorIsLabelledByItsCaption) {
    // Each entry pairs an interface with its relation flags, hence first().first below. Exactly
    // one label is expected, so that the selector is not announced with two captions.
    const auto labels = Accessible(Selector())->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), "Кількість значень:");
}

TEST_F(MainFormAccessibilityTest, TestPanelAndChartTellWhatTheyShow) {
    QWidget* panel = Control(QStringLiteral("Image2"));
    QAccessibleInterface* chart = Accessible(Chart());
    EXPECT_EQ(Accessible(panel)->role(), QAccessible::Pane);
    EXPECT_EQ(Accessible(panel)->text(QAccessible::Description), "");
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->childCount(), 0);
    const QString title = "Графіки розподілу випадкової величини за нормальним законом";

    EnterSample(QStringLiteral("30"), Numbers(1, 30));
    Click("Calculate");
    const QString verdict = "α = 0,05, f = 3. X² = 6,65 < X²α = 7,81: гіпотеза приймається.";
    EXPECT_EQ(Accessible(panel)->text(QAccessible::Description), verdict);
    // The probabilities are interval frequencies divided by the sample size, to three decimals: 4
    // / 30 = 0,133, 5 / 30 = 0,167 and 6 / 30 = 0,2.
    EXPECT_EQ(chart->text(QAccessible::Description),
              title +
                  ". Координати: Ймовірність Pu,Pu',P від Розмір xі, мм. "
                  "Pu(x) - експериментальна: (2,5; 0,133), (7,5; 0,167), (12,5; 0,167), "
                  "(17,5; 0,167), (22,5; 0,167), (27,5; 0,2).");

    for (QRadioButton* item :
         Control(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>()) {
        if (item->text() == "mu-xi") {
            QTest::mouseClick(item, Qt::LeftButton);
        }
    }
    const QString frequencies =
        title + ". Координати: Частота mu,mu` від Розмір xі, мм. " + "mu(x) - експериментальна: ";
    // The same midpoints now carry the plain frequencies, which add up to the 30 values.
    EXPECT_EQ(chart->text(QAccessible::Description),
              frequencies + "(2,5; 4), (7,5; 5), (12,5; 5), (17,5; 5), (22,5; 5), (27,5; 6).");

    // A run that stops before the test leaves the panel, and so its text, as they were.
    for (int row = 0; row < 30; ++row) {
        Grid()->SetValueText(row, QStringLiteral("5"));
    }
    // Equal values have no spread, so this run ends in one message box before it reaches the test.
    Click("Calculate");
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(Accessible(panel)->text(QAccessible::Description), verdict);

    Click("Clear");
    EXPECT_EQ(Accessible(panel)->text(QAccessible::Description), "");
    // The frequency axes are still named here: Clear removes the points but keeps the chosen
    // coordinates.
    EXPECT_EQ(chart->text(QAccessible::Description), frequencies + "точок немає.");
}

}  // namespace
}  // namespace kurvo::testing
