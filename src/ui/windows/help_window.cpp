// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/help_window.h"

#include <QCoreApplication>
#include <QScreen>

#include "look/colors.h"
#include "look/fonts.h"
#include "look/icons.h"
#include "ui/windows/window_frame.h"

namespace kurvo {
namespace {

// Broken and hyphenated by hand to fit the memo's width.
QString HelpText() {
    return QCoreApplication::translate(
        "HelpWindow",
        "     Програма призначена для автоматизації розрахунку та побудови експериментального,\n"
        "згладженого експериментального та теоретичного графіків розподілу випадкової величини\n"
        "за нормальним законом (законом Гауса), а також для перевірки гіпотези про узгодженість\n"
        "законів розподілу за критерієм Пірсона. \n"
        "     Для роботи з програмою спочатку необхідно ввести ідентифікаційні дані (ПІБ, група) "
        "та\n"
        "обрати бажану кількість значень вихідних даних у відповідних віконцях. Після цього "
        "треба\n"
        "заповнити таблицю. Це можна зробити вручну або завантажити дані з файлу з розширен-\n"
        "ням txt натиснувши відповідну кнопку. Необхідно пам`ятати, що: кількість рядків "
        "текстово-\n"
        "го файлу повинна відповідати дозволеній кількості значень вихідних даних; кожному "
        "рядку\n"
        "повинно відповідати лише одне значення без будь-яких розділових знаків (наприклад, 20\n"
        "рядків - 20 значень); десяткові дроби можна записувати через кому або крапку. Після\n"
        "заповнення таблиці необхідно натиснути кнопку \"Розрахувати\". У нижньому правому куті \n"
        "під графіком можна змінювати систему координат.\n"
        "     Для збереження введених в таблицю даних у файл з розширенням txt або очищення\n"
        "вікна програми від результатів розрахунку та побудови треба натиснути відповідні кнопки.");
}

}  // namespace

HelpWindow::HelpWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Довідка"));
    setWindowIcon(MenuIcon(MenuPicture::Help));
    SetFixedWindowFrame(*this, QSize(642, 276));
}

void HelpWindow::CreateMemo() {
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setAccessibleName(tr("Довідка"));
    memo_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    memo_->setGeometry(0, 0, 648, 285);
    memo_->setFont(TahomaPixels(15));
    memo_->setReadOnly(true);
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->document()->setDocumentMargin(1);
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Base, QColor(kButtonFaceColor));
    palette.setColor(QPalette::Text, Qt::black);
    memo_->setPalette(palette);
    memo_->setPlainText(HelpText());
}

void HelpWindow::Present() {
    if (memo_ == nullptr) {
        CreateMemo();
    }
    if (isHidden()) {
        // Centred on the desktop the first time; later it opens where the user left it.
        if (!placed_) {
            placed_ = true;
            move(screen()->availableGeometry().center() - rect().center());
        }
        show();
    }
    raise();
    activateWindow();
}

}  // namespace kurvo
