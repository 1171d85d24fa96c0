// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real main window with its help and message windows, shown and active. The file dialogs
// answer without a user, and every modal window is recorded and closed as soon as it is up, so
// no test can hang on one.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

#include "app/main_form.h"
#include "chart/chart_view.h"
#include "io/fake_file_dialogs.h"
#include "ui/entry/sample_grid.h"
#include "ui/entry/sample_size_selector.h"
#include "ui/windows/help_window.h"
#include "ui/windows/message_window.h"

namespace kurvo::testing {

struct ModalRecord {
    QString objectName;
    QString title;
    QString text;
    bool errorIcon = false;
    // The objectName of the window it was shown over.
    QString owner;
};

// Watches for modal windows while it lives; each one is recorded, then closed by its first
// button (or, should that not close it, directly). Then its owner window is activated again, as
// a window manager would, a moment later.
class ModalCloser {
  public:
    ModalCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActiveModal(); });
        timer_.start(5);
    }

    std::vector<ModalRecord> records;
    // The window manager's activation usually arrives once the command has carried on; set this
    // to have it arrive while the modal window is still closing.
    bool activateOwnerAtOnce = false;

  private:
    static constexpr int kActivationDelayMs = 30;

    void CloseActiveModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        ModalRecord record{modal->objectName(),
                           modal->windowTitle(),
                           {},
                           false,
                           modal->parentWidget() != nullptr
                               ? modal->parentWidget()->window()->objectName()
                               : QString()};
        if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
            record.text = box->text();
            record.errorIcon = box->icon() == QMessageBox::Critical;
        } else if (const auto* message = qobject_cast<MessageWindow*>(modal)) {
            record.text = message->Message();
        }
        records.push_back(record);
        const QList<QAbstractButton*> buttons = modal->findChildren<QAbstractButton*>();
        if (!buttons.isEmpty()) {
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
        }
        if (modal->isVisible()) {
            modal->close();
        }
        if (QWidget* owner = modal->parentWidget()) {
            if (activateOwnerAtOnce) {
                owner->window()->activateWindow();
            } else {
                QTimer::singleShot(kActivationDelayMs, owner->window(),
                                   [window = owner->window()] { window->activateWindow(); });
            }
        }
    }

    QTimer timer_;
};

class MainFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test program outlives every main window it closes.
        QApplication::setQuitOnLastWindowClosed(false);
        form_ = std::make_unique<MainForm>(&dialogs_);
        form2_ = form_->Form2();
        form3_ = form_->Form3();
        form_->show();
        ASSERT_TRUE(Activate(form_.get()));
    }

    // Activates the window as a click on its title bar would; true once it is the active one.
    static bool Activate(QWidget* window) {
        window->activateWindow();
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    template <class T = QWidget>
    T* Control(const QString& name) const {
        T* control = form_->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit* Field(int number) const {
        return Control<QLineEdit>(QStringLiteral("Edit%1").arg(number));
    }
    QStringList FieldTexts(int first, int last) const {
        QStringList texts;
        for (int number = first; number <= last; ++number) {
            texts.append(Field(number)->text());
        }
        return texts;
    }
    SampleGrid* Grid() const { return Control<SampleGrid>(QStringLiteral("StringGrid1")); }
    ChartView* Chart() const { return Control<ChartView>(QStringLiteral("Chart1")); }
    QComboBox* Selector() const { return Control<QComboBox>(QStringLiteral("ComboBox1")); }
    QLineEdit* Identification() const { return Control<QLineEdit>(QStringLiteral("LabeledEdit1")); }

    // A click on the command's item in the menu bar.
    void Click(const char* actionName) const {
        QMenuBar* bar = form_->menuBar();
        QAction* action = Control<QAction>(QString::fromLatin1(actionName));
        const std::size_t shown = modals_.records.size();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        WaitUntilBack(shown);
    }

    // After a command's modal windows, until the main window is active again (or closed).
    void WaitUntilBack(std::size_t modalsShownBefore) const {
        QApplication::processEvents();
        if (modals_.records.size() > modalsShownBefore) {
            EXPECT_TRUE(QTest::qWaitFor([this] {
                return QApplication::activeWindow() == form_.get() || !form_->isVisible();
            }));
        }
    }

    // Keys go where the user's keys would go: to the control with the focus.
    static void Type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Alt and a letter, sent to the window as the platform sends them.
    void PressAltKey(QChar letter) const {
        const std::size_t shown = modals_.records.size();
        QTest::sendKeyEvent(QTest::Click, form_->windowHandle(),
                            Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::AltModifier);
        WaitUntilBack(shown);
    }

    void TypeIdentification(const QString& text) const {
        QTest::mouseClick(Identification(), Qt::LeftButton);
        Type(text);
    }

    // Types the texts into consecutive value cells from `firstRow` on, Down moving to the next.
    void TypeValues(int firstRow, const QStringList& texts) const {
        Grid()->FocusValueCell(firstRow);
        for (const QString& text : texts) {
            Type(text);
            Press(Qt::Key_Down);
        }
    }

    // Opens the selector's list with a click and moves to the item with the arrow keys; Enter
    // chooses it.
    void ChooseSize(const QString& size) const {
        QComboBox* selector = Selector();
        QTest::mouseClick(selector, Qt::LeftButton);
        QAbstractItemView* list = selector->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const int target = selector->findText(size);
        ASSERT_GE(target, 0);
        const Qt::Key step = target < list->currentIndex().row() ? Qt::Key_Up : Qt::Key_Down;
        for (int i = 0; i < selector->count() && list->currentIndex().row() != target; ++i) {
            QTest::keyClick(list, step);
        }
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The identification, the size chosen in the selector and the values typed into the grid.
    void EnterSample(const QString& size, const QStringList& values) const {
        TypeIdentification(QStringLiteral("Ivanenko, KM-21"));
        ChooseSize(size);
        TypeValues(0, values);
    }

    static QStringList Numbers(int first, int last) {
        QStringList texts;
        for (int value = first; value <= last; ++value) {
            texts.append(QString::number(value));
        }
        return texts;
    }

    QStringList ValueTexts() const {
        QStringList texts;
        for (int row = 0; row < Grid()->RowCount(); ++row) {
            texts.append(Grid()->ValueText(row));
        }
        return texts;
    }

    // The files dragged onto `target` and dropped there.
    void Drop(QWidget* target, const QStringList& paths) const {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) {
            urls.append(QUrl::fromLocalFile(path));
        }
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        const std::size_t shown = modals_.records.size();
        QTest::qWait(20);
        WaitUntilBack(shown);
    }

    ModalCloser modals_;
    FakeFileDialogs dialogs_;
    std::unique_ptr<MainForm> form_;
    HelpWindow* form2_ = nullptr;
    MessageWindow* form3_ = nullptr;
};

}  // namespace kurvo::testing
