// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking the results out of the real window: the context menus, the copied results, the saved
// chart and report, and F1.

#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QShortcut>
#include <QSvgRenderer>
#include <functional>
#include <map>

#include "export/commands/fake_export_dialogs.h"
#include "export/commands/result_export.h"
#include "io/temporary_files.h"
#include "main_form_fixture.h"

namespace kurvo::testing {
namespace {

// Drives the assembled form with mouse and key events and checks what leaves it: menu items,
// clipboard contents, saved pictures and reports. RightClick and ExportCommands turn menus into
// strings marked "+" or "-", and All builds the list to compare with, so one comparison covers the
// presence, order, state and tool tips of the commands. RightClick leaves its menu open, so Choose
// or CloseMenu has to follow before the next click. Two tests build their own ResultExport with
// fake dialogs, so that files are named without a real dialog.
class MainFormExportTest : public MainFormTest {
  protected:
    // The check fails on any modal window recorded so far, also one from before the call, so
    // callers start with an empty list. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    void Calculate1To30() {
        EnterSample(QStringLiteral("30"), Numbers(1, 30));
        Click("Calculate");
        ASSERT_TRUE(modals_.records.empty());
    }

    // The menu's items without the calculation table and the separator before it: the table is
    // no export and is never greyed.
    static QList<QAction*> ExportActionsOf(const QMenu& menu) {
        QList<QAction*> actions = menu.actions();
        // The table item counts only when it is the last one, and the second removeLast takes the
        // separator before it. The parameter panel's five actions become its three exports; a menu
        // without the table item comes back whole. The list is a copy, so the menu itself keeps
        // its items.
        if (!actions.isEmpty() &&
            actions.last()->objectName() == QStringLiteral("ShowCalculationTable")) {
            actions.removeLast();
            actions.removeLast();
        }
        return actions;
    }

    // Right-clicks `widget` at `at` as the user's mouse would; returns the texts of the menu that
    // pops up (enabled ones marked with +), leaving it open.
    QStringList RightClick(QWidget* widget, QPoint at) {
        // The click goes to the form's window at the mapped position, so the window itself finds
        // the widget under the pointer, and a widget covered by another would not receive it. The
        // call has to return while the menu is open, so this suits menus shown without an event
        // loop of their own.
        QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                          widget->mapTo(form_.get(), at));
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texts;
        if (menu != nullptr) {
            for (const QAction* action : ExportActionsOf(*menu)) {
                // A separator has no text and is enabled, so it appears in the list as a bare "+".
                texts.append((action->isEnabled() ? "+" : "-") + action->text());
            }
        }
        return texts;
    }

    // The whole text has to match, so "Копіювати графік" does not pick the print variant that
    // begins with the same words. The menu is closed before the command runs, so no popup is open
    // while it works. A greyed item is found as well.
    static void Choose(const QString& text) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                menu->close();
                action->trigger();
                return;
            }
        }
        FAIL() << text.toStdString();
    }

    // Having no popup open is not an error, so this can follow a right click that failed to open
    // one.
    static void CloseMenu() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    // The four export commands as the user finds them in the chart's and the parameter
    // panel's menus: "+" and the name when enabled, "-", the name and the tool tip when greyed.
    QStringList ExportCommands() {
        QStringList commands;
        // The chart's three items come first and the panel's three after them. All lists the six
        // in the same order, so changing the order here means changing it there.
        for (QWidget* widget :
             {static_cast<QWidget*>(Chart()), Control(QStringLiteral("Image1"))}) {
            RightClick(widget, {5, 5});
            const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            EXPECT_NE(menu, nullptr);
            // ASSERT cannot be used in a function that returns a value, so a missing menu is only
            // recorded above and contributes no commands here.
            for (const QAction* action :
                 menu != nullptr ? ExportActionsOf(*menu) : QList<QAction*>()) {
                commands.append(action->isEnabled()
                                    ? "+" + action->text()
                                    : "-" + action->text() + ": " + action->toolTip());
            }
            CloseMenu();
        }
        return commands;
    }

    // Builds the expected answer of ExportCommands. An empty state means all six are enabled, as
    // in "+Копіювати графік"; any other text is the tool tip all six must carry, as in "-Копіювати
    // графік: " followed by kStopped.
    static QStringList All(const QString& state) {
        QStringList commands;
        for (const char* name :
             {"Копіювати графік", "Копіювати графік для друку", "Зберегти графік…",
              "Копіювати результати", "Зберегти звіт…", "Друкувати звіт…"}) {
            const QString command = QString::fromUtf8(name);
            commands.append(state.isEmpty() ? "+" + command : "-" + command + ": " + state);
        }
        return commands;
    }

    // What Ctrl+Shift+C puts on the clipboard; "kept" when it puts nothing.
    QString CopyWithKeys() const {
        // The marker replaces whatever an earlier step copied; without it, a shortcut that did
        // nothing could pass for one that copied the results again.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return QApplication::clipboard()->text();
    }

    // The cell scrolled into view as the wheel would, and a click into it.
    void ClickCell(int row) const {
        SampleGrid* grid = Grid();
        const QModelIndex index = grid->model()->index(row, 1);
        grid->scrollTo(index);
        // visualRect is read after scrolling, because it is in viewport coordinates and moves with
        // the content; a rectangle taken earlier could lie outside the view.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    // A click into value cell `row` and the text typed there in place of what it held.
    void RetypeCell(int row, const QString& text) const {
        ClickCell(row);
        // The length is read once, so there is one round per character: "30" takes two. End is
        // pressed each time because the click may have put the caret anywhere in the text. An
        // empty cell skips the loop.
        for (int i = Grid()->ValueText(row).size(); i > 0; --i) {
            Press(Qt::Key_End);
            Press(Qt::Key_Backspace);
        }
        Type(text);
        // Typed keys pass through the grid's own input rules, so this catches one that was refused
        // or altered.
        ASSERT_EQ(Grid()->ValueText(row), text);
    }

    // The tool tips of greyed exports in three states: nothing calculated, a calculation that did
    // not finish, and an entry changed since the last one. They are compared letter by letter, so
    // rewording them in the program means rewording them here.
    static const QString kNoResults;
    static const QString kStopped;
    static const QString kChanged;
};

const QString MainFormExportTest::kNoResults =
    QStringLiteral("Результатів немає: спочатку виконайте «Розрахувати».");
const QString MainFormExportTest::kStopped =
    QStringLiteral("Розрахунок не завершено: результатів немає.");
const QString MainFormExportTest::kChanged =
    QStringLiteral("Дані змінено після розрахунку: виконайте «Розрахувати» ще раз.");

TEST_F(MainFormExportTest, CopiedResultsOfOneToThirtyAreTheFieldsInTwoColumns) {
    Calculate1To30();
    QApplication::clipboard()->clear();

    QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    // The numbers can be followed by hand. R is 30 − 1 = 29, and h is 29 / 6 = 4,83, rounded to 5,
    // so six intervals run from 0 to 30. A value on a boundary counts in the upper interval,
    // except the last 30, giving counts of 4, 5, 5, 5, 5 and 6. The mean of the midpoints is 475 /
    // 30 = 15,83, not the plain 15,5. S² is the square of the rounded S: 8,5² = 72,25. X² of 6,65
    // is below 7,81, hence "<" and acceptance.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Ідентифікаційні дані\tIvanenko, KM-21\n"
                             "n\t30\n"
                             "Xmin, мм\t1\n"
                             "Xmax, мм\t30\n"
                             "R, мм\t29\n"
                             "k\t5,91\n"
                             "k′\t6\n"
                             "h, мм\t4,83\n"
                             "h′, мм\t5\n"
                             "X′min, мм\t0\n"
                             "X′max, мм\t30\n"
                             "X\u0304, мм\t15,8333333333333\n"
                             "S, мм\t8,5\n"
                             "S², мм²\t72,25\n"
                             "W, мм\t51\n"
                             "α\t0,05\n"
                             "f\t3\n"
                             "X²\t6,65\n"
                             "X²α\t7,81\n"
                             "X² порівняно з X²α\t<\n"
                             "Висновок\tОтже, гіпотеза про відповідність порівнюваних розподілів "
                             "приймається.\n"
                             "p для X²\t0,0838\n"
                             "Шапіро–Вілк W\t0,9575\n"
                             "Шапіро–Вілк p\t0,2662\n"));

    // Clear forgets the verdict with the fields; nothing is left to copy.
    Click("Clear");
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
    // Null is how Exportable() says there is nothing to export, so its result may be dereferenced
    // only after a finished calculation.
    EXPECT_EQ(form_->Calculation().Exportable(), nullptr);
}

TEST_F(MainFormExportTest, RightClicksOpenTheChartAndResultsMenus) {
    QWidget* rowFourCarrier = Control(QStringLiteral("Image8"));
    // Before any calculation the menu still opens, with its items greyed rather than left out.
    EXPECT_EQ(RightClick(rowFourCarrier, {10, 10}),
              (QStringList{"-Копіювати результати", "-Зберегти звіт…", "-Друкувати звіт…"}));
    CloseMenu();

    Calculate1To30();
    for (const char* name : {"Image8", "Image2", "Image1", "Label1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RightClick(Control(QString::fromLatin1(name)), {3, 3}),
                  (QStringList{"+Копіювати результати", "+Зберегти звіт…", "+Друкувати звіт…"}));
        CloseMenu();
    }

    ChartView* chart = Chart();
    EXPECT_EQ(RightClick(chart, chart->rect().center()),
              (QStringList{"+Копіювати графік", "+Копіювати графік для друку",
                           "+Зберегти графік…"}));
    QApplication::clipboard()->clear();
    Choose(QStringLiteral("Копіювати графік"));
    const QImage copied = QApplication::clipboard()->image();
    // The widget's size is in logical pixels and the picture's in device pixels: at a ratio of 2,
    // a chart of 400 by 300 gives 800 by 600.
    EXPECT_EQ(copied.size(), chart->size() * chart->devicePixelRatio());
    // The chart's white plot area, not an empty picture.
    EXPECT_EQ(copied.pixelColor(copied.width() / 2, copied.height() / 2), QColor(Qt::white));
    // For print: twice the pixels each way, 160 mm wide at its resolution.
    RightClick(chart, chart->rect().center());
    Choose(QStringLiteral("Копіювати графік для друку"));
    const QImage fine = QApplication::clipboard()->image();
    EXPECT_EQ(fine.size(), chart->viewport()->size() * 2);
    // Dots per metre divided by 1000 is pixels per millimetre, so the quotient is the printed
    // width. A picture 1600 pixels wide at 10000 dots per metre is 160 mm. The tolerance is there
    // because the resolution is stored as a whole number.
    EXPECT_NEAR(fine.width() / (fine.dotsPerMeterX() / 1000.0), 160.0, 0.5);
    EXPECT_EQ(fine.pixelColor(fine.width() / 2, fine.height() / 2), QColor(Qt::white));

    // The Menu key, should the chart have the focus.
    chart->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), QStringLiteral("ChartMenu"));
    CloseMenu();
}

TEST_F(MainFormExportTest, AValueFieldsMenuHoldsItsOwnItemsThenTheResultsCommands) {
    Calculate1To30();
    QLineEdit* mean = Field(10);
    const QStringList texts = RightClick(mean, {5, 5});
    // With fewer than four items, the start position passed to mid() below would be negative.
    ASSERT_GE(texts.size(), 4);
    // The leading "+" is the separator between the field's own items and the results commands.
    // Only the last four entries are compared, so the field's own items may vary.
    EXPECT_EQ(texts.mid(texts.size() - 4),
              (QStringList{"+", "+Копіювати результати", "+Зберегти звіт…", "+Друкувати звіт…"}));
    CloseMenu();

    // By keyboard: Tab into the fields, then the Menu key.
    mean->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->windowHandle(), Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), QStringLiteral("FieldMenu"));
    QApplication::clipboard()->clear();
    Choose(QStringLiteral("Копіювати результати"));
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("X\u0304, мм\t15,83")));
}

TEST_F(MainFormExportTest, EveryExportRunsOnItsShortcutFromAFreshStartAndItsMenuShowsIt) {
    Calculate1To30();
    // Where a fresh start leaves the focus.
    Identification()->setFocus(Qt::ActiveWindowFocusReason);

    // Each menu item shows the key that runs it.
    QWidget* panel = Control(QStringLiteral("Image1"));
    RightClick(panel, {3, 3});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    std::map<QString, QKeySequence> keys;
    for (const QAction* action : ExportActionsOf(*menu)) {
        keys[action->text()] = action->shortcut();
    }
    CloseMenu();
    RightClick(Chart(), Chart()->rect().center());
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (const QAction* action : menu->actions()) {
        keys[action->text()] = action->shortcut();
    }
    CloseMenu();
    // Three commands from each menu. The map is keyed by text, so two items with the same name
    // would fall together and lower the count.
    ASSERT_EQ(keys.size(), 6u);
    for (const auto& [text, key] : keys) {
        EXPECT_FALSE(key.isEmpty()) << text.toStdString();
    }
    // The right clicks may have moved the focus, and the shortcuts are to be tried from where a
    // user starts.
    Identification()->setFocus(Qt::ActiveWindowFocusReason);

    const auto press = [this](const QKeySequence& key) {
        // Only the first combination of the sequence is pressed, so a shortcut made of several
        // strokes would not be carried out in full.
        const QKeyCombination combination = key[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
        WaitUntilBack(0);
    };
    QApplication::clipboard()->clear();
    press(keys.at(QStringLiteral("Копіювати результати")));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Ідентифікаційні")));
    QApplication::clipboard()->clear();
    press(keys.at(QStringLiteral("Копіювати графік")));
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    QApplication::clipboard()->clear();
    press(keys.at(QStringLiteral("Копіювати графік для друку")));
    EXPECT_EQ(QApplication::clipboard()->image().size(), Chart()->viewport()->size() * 2);

    // Printing opens the system's print dialog, which a test must not answer by printing.
    EXPECT_EQ(keys.at(QStringLiteral("Друкувати звіт…")), QKeySequence(Qt::CTRL | Qt::Key_P));
    // The menu item and the form's QShortcut each hold a key of their own. Both are compared with
    // Ctrl+P, so changing just one of them fails here.
    auto* printKey = form_->findChild<QShortcut*>(QStringLiteral("PrintReportKey"));
    ASSERT_NE(printKey, nullptr);
    EXPECT_EQ(printKey->key(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // The save commands open their dialogs (closed here unanswered).
    for (const auto& [text, dialog] :
         {std::pair{QStringLiteral("Зберегти графік…"), QStringLiteral("ChartSaveDialog")},
          std::pair{QStringLiteral("Зберегти звіт…"), QStringLiteral("ReportSaveDialog")}}) {
        modals_.records.clear();
        press(keys.at(text));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !modals_.records.empty(); }))
            << text.toStdString();
        if (!modals_.records.empty()) {
            EXPECT_EQ(modals_.records[0].objectName, dialog);
        }
        // The next shortcut needs the form to be the active window again; pressed while the dialog
        // is still closing, it could be lost.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == form_.get(); }));
        Identification()->setFocus(Qt::ActiveWindowFocusReason);
    }

    // The chart's place in the tab order, then the Menu key.
    Press(Qt::Key_Tab);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return QApplication::focusWidget() != Identification(); }));
    // With the Tab already pressed, the chart has to be reached within four steps from the
    // identification. The limit keeps the loop from running on when the chart is not in the tab
    // order.
    for (int i = 0; i < 3 && QApplication::focusWidget() != Chart(); ++i) {
        Press(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), Chart());
    QTest::keyClick(form_->windowHandle(), Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), QStringLiteral("ChartMenu"));
    CloseMenu();
}

TEST_F(MainFormExportTest, ChartAndReportAreSavedWholeOrReportedAsFailures) {
    Calculate1To30();
    TemporaryFiles files;
    FakeExportDialogs dialogs;
    // This exporter works on the form's own chart and calculation, so it sees the state the user's
    // commands see; only the dialogs are replaced.
    ResultExport exporter(form_.get(), *Chart(), dialogs, form_->Calculation());

    dialogs.chartFile = QString::fromStdString(files.Path("chart.png"));
    exporter.SaveChart();
    const QImage png(*dialogs.chartFile);
    EXPECT_EQ(png.size(), Chart()->size() * Chart()->devicePixelRatio());
    // Printed 160 mm wide at its own resolution.
    EXPECT_NEAR(png.width() / (png.dotsPerMeterX() / 1000.0), 160.0, 0.5);

    // Twice the pixels each way for print, drawn anew: as sharp as the screen's, not blurred.
    dialogs.chartFile = QString::fromStdString(files.Path("chart-print.png"));
    dialogs.chartScale = 2;
    exporter.SaveChart();
    dialogs.chartScale = 1;
    const QImage fine(*dialogs.chartFile);
    ASSERT_EQ(fine.size(), Chart()->viewport()->size() * 2);
    EXPECT_NEAR(fine.width() / (fine.dotsPerMeterX() / 1000.0), 160.0, 0.5);
    // The same printed width with twice the pixels needs about twice the resolution; 1.9 leaves
    // room for rounding.
    EXPECT_GT(fine.dotsPerMeterX(), 1.9 * png.dotsPerMeterX());
    // The chart's title, black text, is there at twice the size: a scaled-down copy of the
    // fine picture looks like the screen's.
    const QImage reduced = fine.scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Every second pixel in each direction is sampled, a quarter of the picture, and counted when
    // its grey differs by more than 96 out of 255. Fewer than one sample in a hundred may do so:
    // at 800 by 600 that is 120000 samples and a limit of 1200. The limit is above zero because
    // smooth scaling softens the edges of lines and letters.
    int far = 0;
    for (int y = 0; y < png.height(); y += 2) {
        for (int x = 0; x < png.width(); x += 2) {
            far += qAbs(qGray(reduced.pixel(x, y)) - qGray(png.pixel(x, y))) > 96 ? 1 : 0;
        }
    }
    EXPECT_LT(far, png.width() * png.height() / 4 / 100);

    // The upper-case ending has to select the vector format just as a lower-case one would.
    dialogs.chartFile = QString::fromStdString(files.Path("chart.SVG"));
    exporter.SaveChart();
    QSvgRenderer svg(*dialogs.chartFile);
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), Chart()->viewport()->rect());
    // Vector graphics: the texts are glyph outlines that keep their words as titles.
    const std::string svgText = files.Read(files.Path("chart.SVG"));
    EXPECT_NE(svgText.find(">Графіки розподілу випадкової величини за нормальним законом</title>"),
              std::string::npos);
    EXPECT_NE(svgText.find(">теоретична</title>"), std::string::npos);
    // No text element is left, so the drawing looks the same on a computer that lacks the font.
    EXPECT_EQ(svgText.find("<text"), std::string::npos);

    dialogs.reportFile = QString::fromStdString(files.Path("report.pdf"));
    exporter.SaveReport();
    // A PDF file begins with these five characters, so an empty file or one in another format
    // fails.
    EXPECT_EQ(files.Read(files.Path("report.pdf")).substr(0, 5), "%PDF-");

    // A folder that does not exist: the standard error box, and no file anywhere.
    modals_.records.clear();
    dialogs.reportFile = QString::fromStdString(files.Path("missing/report.pdf"));
    exporter.SaveReport();
    WaitUntilBack(0);
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_TRUE(modals_.records[0].errorIcon);
    // Only the beginning is compared, which leaves the wording after the file name free.
    EXPECT_TRUE(modals_.records[0].text.startsWith(
        QStringLiteral("Cannot create file \"%1\".").arg(*dialogs.reportFile)))
        << modals_.records[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(*dialogs.reportFile));

    // A cancelled dialog does nothing.
    modals_.records.clear();
    // An unset file name is the fake dialog's way of being cancelled.
    dialogs.chartFile.reset();
    exporter.SaveChart();
    EXPECT_TRUE(modals_.records.empty());
}

TEST_F(MainFormExportTest, ResultsOfAnEarlierSampleAreNeverExportedBesideALaterOne) {
    Calculate1To30();
    ChooseSize(QStringLiteral("50"));
    // 999 lies far outside 1 to 30 and becomes the maximum, so Xmax later tells which sample the
    // copied results came from.
    RetypeCell(0, QStringLiteral("999"));

    // The 30 values calculated and the 50 now in the grid do not belong together.
    EXPECT_EQ(ExportCommands(), All(kChanged));
    EXPECT_EQ(CopyWithKeys(), QStringLiteral("kept"));
    RightClick(Control(QStringLiteral("Image2")), {5, 5});
    // Choose triggers the greyed item all the same. The clipboard still holds the marker that
    // CopyWithKeys put there, so anything copied now would show.
    Choose(QStringLiteral("Копіювати результати"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));

    // Back to 30 values and calculated again: the copy is of the sample in the grid.
    ChooseSize(QStringLiteral("30"));
    // Restoring the size does not bring the exports back; they stay greyed until Calculate has run
    // on the changed values.
    EXPECT_EQ(ExportCommands(), All(kChanged));
    Click("Calculate");
    ASSERT_TRUE(modals_.records.empty());
    EXPECT_EQ(ExportCommands(), All({}));
    const QStringList copied = CopyWithKeys().split('\n');
    EXPECT_TRUE(copied.contains(QStringLiteral("n\t30"))) << copied.join('|').toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("Xmax, мм\t999"))) << copied.join('|').toStdString();
    EXPECT_EQ(form_->Calculation().Exportable()->sampleTexts.front(), "999");
}

TEST_F(MainFormExportTest, ExportsFollowEachKindOfChange) {
    TemporaryFiles files;
    QStringList lines = Numbers(1, 25);
    const std::string loaded = files.Write("loaded.txt", lines.join("\n").toStdString() + "\n");
    EXPECT_EQ(ExportCommands(), All(kNoResults));

    Calculate1To30();
    EXPECT_EQ(ExportCommands(), All({}));

    struct Change {
        const char* what;
        // Runs inside the loop, not while the table is built. An ASSERT that fails in it ends only
        // that step, and the checks after it still run.
        std::function<void()> make;
        QString afterwards;  // the tool tip, or empty: the exports stay
    };
    // The rows run in this order on one form, each from the state the one before left. Load fills
    // the grid with 1 to 25, the paste puts 9 and 8 into the first two cells, and the undo brings
    // back the 2 that Load had put in the second. Moving a row can break those after it.
    const Change changes[] = {
        {"the identification",
         [this] {
             QTest::mouseClick(Identification(), Qt::LeftButton);
             Press(Qt::Key_End);
             Type(QStringLiteral("a"));
         },
         kChanged},
        {"a value", [this] { RetypeCell(4, QStringLiteral("7")); }, kChanged},
        {"the size", [this] { ChooseSize(QStringLiteral("25")); }, kChanged},
        {"Load",
         [this, &loaded] {
             dialogs_.chosen = loaded;
             Click("Download");
         },
         kChanged},
        {"a pasted column",
         [this] {
             ClickCell(0);
             QApplication::clipboard()->setText(QStringLiteral("9\n8\n"));
             QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
             ASSERT_EQ(Grid()->ValueText(1), QStringLiteral("8"));
         },
         kChanged},
        {"an undo",
         [this] {
             // With the focus on the chart, no cell editor can take the key for its own editing,
             // so the window's undo takes back the whole paste.
             Chart()->setFocus(Qt::MouseFocusReason);
             QTest::keySequence(QApplication::focusWidget(), QKeySequence::Undo);
             ASSERT_EQ(Grid()->ValueText(1), QStringLiteral("2"));
         },
         kChanged},
        {"a cancelled Load",
         [this] {
             dialogs_.chosen.reset();
             Click("Download");
         },
         {}},
        {"the coordinate switch",
         [this] {
             QWidget* frequencies =
                 Control(QStringLiteral("RadioGroup1"))->findChildren<QAbstractButton*>().last();
             QTest::mouseClick(frequencies, Qt::LeftButton);
         },
         {}},
        {"a refused calculation",
         [this] {
             // The emptied identification makes Calculate refuse. The text is typed again before
             // the check, and the tool tip must still say that the calculation stopped, not that
             // the data changed.
             QTest::mouseClick(Identification(), Qt::LeftButton);
             Identification()->selectAll();
             Press(Qt::Key_Delete);
             Click("Calculate");
             TypeIdentification(QStringLiteral("Ivanenko, KM-21"));
         },
         kStopped},
        {"Clear", [this] { Click("Clear"); }, kNoResults},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_EQ(ExportCommands(), All(change.afterwards));
        // Both sides have to agree: the shortcut copies nothing exactly when the menu is expected
        // to be greyed.
        EXPECT_EQ(CopyWithKeys() == QStringLiteral("kept"), !change.afterwards.isEmpty());
        // Calculating again gives the next row enabled exports to start from. The rows that leave
        // them enabled need no such step, and the last two end greyed.
        if (change.afterwards == kChanged) {
            Click("Calculate");
            EXPECT_EQ(ExportCommands(), All({}));
        }
    }
}

TEST_F(MainFormExportTest, AStoppedCalculationLeavesNothingToReport) {
    // Twenty equal values have a range of 10 − 10 = 0 and so an interval width of 0, which stops
    // the calculation with an error box.
    EnterSample(QStringLiteral("20"), QStringList(20, QStringLiteral("10")));
    Click("Calculate");
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_TRUE(modals_.records[0].errorIcon);

    EXPECT_EQ(ExportCommands(), All(kStopped));
    EXPECT_EQ(CopyWithKeys(), QStringLiteral("kept"));
    // Not even asked for directly does the report get written, nor is a file name asked for.
    TemporaryFiles files;
    FakeExportDialogs dialogs;
    // Both file names are set in advance, so an export that got as far as its dialog would write a
    // file, and the empty folder below would no longer be empty.
    dialogs.reportFile = QString::fromStdString(files.Path("report.pdf"));
    dialogs.chartFile = QString::fromStdString(files.Path("chart.png"));
    ResultExport exporter(form_.get(), *Chart(), dialogs, form_->Calculation());
    exporter.SaveReport();
    exporter.SaveChart();
    EXPECT_TRUE(files.Names().empty());
    // The count is still that of the stopped calculation: the exports decline without a message of
    // their own.
    EXPECT_EQ(modals_.records.size(), 1u);
}

TEST_F(MainFormExportTest, F1OpensTheHelpWindowFromAFreshStart) {
    // Were the help already visible, the wait below would succeed without the key having done
    // anything.
    ASSERT_FALSE(form2_->isVisible());
    Press(Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form2_->isVisible(); }));
}

}  // namespace
}  // namespace kurvo::testing
