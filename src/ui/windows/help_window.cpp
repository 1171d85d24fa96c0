// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/help_window.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QStringList>

#include "look/colors.h"
#include "look/fonts.h"
#include "look/icons.h"
#include "ui/menus/edit_menu.h"
#include "ui/windows/window_frame.h"

namespace kurvo {
namespace {

// Broken and hyphenated by hand to fit the memo's width.
QString HelpText() {
    // Adjacent literals join without a break, so only "\n" ends a line: "група) " and "та\n" are
    // painted as one line. The whole text is a single translation source, and changing any
    // character of it unlinks an existing translation until that is updated too.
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

// The window's width and the height given to the memo; the keys label starts right below, at y =
// 276.
constexpr QSize kMemoClientSize(642, 276);
// Left, right and bottom margin of the keys label, in pixels.
constexpr int kKeysMargin = 4;

// One entry of the list: fixed key combinations, standard commands, or both, and what they do.
// Places left out of an initialiser become Qt::Key_unknown and QKeySequence::UnknownKey, which
// KeysText skips, so an entry needs no count of its keys.
struct KeysLine {
    QKeyCombination keys[3];
    // Keys the desktop decides (Ctrl+Shift+Z or Ctrl+Y for redo): all it gives are listed.
    QKeySequence::StandardKey standard[2];
    // Holds the untranslated literal: QT_TRANSLATE_NOOP merely marks it for the translation tools,
    // and KeysText looks it up when the text is built. Both must name the same context,
    // "HelpWindow".
    const char* what;
};

// What the keyboard and the mouse do beyond the menu. The main window's tests hold every
// shortcut it has against this list.
const KeysLine kKeysLines[] = {
    {{Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
     {},
     QT_TRANSLATE_NOOP("HelpWindow",
                       "вставити стовпець значень (з електронної таблиці чи текстового файлу) "
                       "від поточної комірки вниз; від комірки 1 він задає і кількість значень")},
    {{},
     {QKeySequence::Undo, QKeySequence::Redo},
     QT_TRANSLATE_NOOP("HelpWindow",
                       "скасувати і повторити набране, вибір кількості значень, вставлення, "
                       "завантаження чи очищення")},
    {{Qt::CTRL | Qt::SHIFT | Qt::Key_C},
     {},
     QT_TRANSLATE_NOOP("HelpWindow",
                       "копіювати результати (два стовпці для електронної таблиці)")},
    {{Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_P},
     {},
     QT_TRANSLATE_NOOP("HelpWindow", "зберегти звіт у PDF, друкувати звіт")},
    {{Qt::CTRL | Qt::Key_G, Qt::CTRL | Qt::SHIFT | Qt::Key_G, Qt::CTRL | Qt::ALT | Qt::Key_G},
     {},
     QT_TRANSLATE_NOOP("HelpWindow",
                       "зберегти графік (PNG чи SVG), копіювати графік, копіювати його для "
                       "друку")},
    {{Qt::CTRL | Qt::Key_T},
     {},
     QT_TRANSLATE_NOOP("HelpWindow",
                       "«Таблиця розрахунку»: розрахунок X² за інтервалами і друга думка про "
                       "вибірку")},
    {{Qt::Key_F1}, {}, QT_TRANSLATE_NOOP("HelpWindow", "ця довідка")},
};

// The desktop also binds keys of other keyboards (F14 for undo on a Sun keyboard): they work, but
// a student would look for them in vain.
bool OnAPersonalComputersKeyboard(const QKeySequence& sequence) {
    // Judged by the first combination of the sequence with its modifiers left out, so Shift+F14 is
    // dropped just like F14.
    const Qt::Key key = sequence[0].key();
    // Both ends belong to the refused range: F12 is still listed, F13 is not.
    return !(key >= Qt::Key_F13 && key <= Qt::Key_F35);
}

// Turns each table entry into one line of the form "keys — what;". The first entry has two fixed
// keys and no standard command, so it starts with Ctrl+V and Shift+Insert in the platform's
// spelling, separated by a comma, then the dash and the translated description.
QString KeysText() {
    QStringList lines = {
        QCoreApplication::translate("HelpWindow", "     Клавіші та команди поза меню:")};
    for (const KeysLine& line : kKeysLines) {
        QList<QKeySequence> sequences;
        for (const QKeyCombination key : line.keys) {
            if (key.key() != Qt::Key_unknown) {
                sequences.append(QKeySequence(key));
            }
        }
        for (const QKeySequence::StandardKey standard : line.standard) {
            if (standard != QKeySequence::UnknownKey) {
                // One command can have several bindings or none, depending on the platform, so
                // they are asked for here rather than written in the table.
                sequences.append(QKeySequence::keyBindings(standard));
            }
        }
        QStringList keys;
        for (const QKeySequence& sequence : sequences) {
            // The filter runs over fixed and standard keys alike, after both have been gathered in
            // table order.
            if (OnAPersonalComputersKeyboard(sequence)) {
                keys.append(sequence.toString(QKeySequence::NativeText));
            }
        }
        lines.append(keys.join(QStringLiteral(", ")) + QStringLiteral(" — ") +
                     QCoreApplication::translate("HelpWindow", line.what) +
                     QLatin1Char(';'));
    }
    // These closing lines describe mouse actions and menus rather than shortcuts, so they stand
    // outside the table and carry their own punctuation.
    lines.append(QCoreApplication::translate(
        "HelpWindow",
        "файл txt, перетягнутий на вікно, завантажується, як кнопкою «Завантажити»; кілька "
        "файлів, перетягнутих чи вибраних у «Завантажити» разом, відкриваються у вікні «Клас»."));
    lines.append(QCoreApplication::translate(
        "HelpWindow",
        "     Права кнопка миші або клавіша Menu на графіку, панелях, полях і комірках відкриває "
        "їхнє меню. Команда, недоступна до розрахунку чи після зміни даних, пояснює чому."));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Qt::Window keeps this a separate top-level window although it has a parent; the parent still
// owns and deletes it. The text widgets do not exist until Present is called.
HelpWindow::HelpWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Довідка"));
    setWindowIcon(MenuIcon(MenuPicture::Help));
    // A provisional size with room for the memo alone; CreateMemo sets the final height once the
    // keys text can be measured.
    SetFixedWindowFrame(*this, kMemoClientSize);
}

void HelpWindow::CreateMemo() {
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setAccessibleName(tr("Довідка"));
    memo_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Larger than the 642 by 276 area left for it: the right 6 pixels fall outside the window, and
    // the lower 9 lie under the keys label.
    memo_->setGeometry(0, 0, 648, 285);
    memo_->setFont(TahomaPixels(15));
    memo_->setReadOnly(true);
    // Must follow setReadOnly, which sets these flags itself and would take selection by keyboard
    // away again.
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With both scroll bars off nothing shows that text runs past the edge, so the help text has
    // to fit the memo's size at this font.
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's default margin is wider and would take room from lines broken by hand to fit.
    memo_->document()->setDocumentMargin(1);
    QPalette palette = memo_->palette();
    // The memo's background becomes the window's own colour, so memo and keys label look like one
    // surface.
    palette.setColor(QPalette::Base, QColor(kButtonFaceColor));
    palette.setColor(QPalette::Text, Qt::black);
    memo_->setPalette(palette);
    memo_->setPlainText(HelpText());
    AttachReadOnlyTextMenu(*memo_);

    // Below the memo's text, which stays as it is; it covers the memo's cut-off lower edge.
    keys_ = new QLabel(KeysText(), this);
    keys_->setObjectName(QStringLiteral("KeysText"));
    // No name of its own: a screen reader reads the label's text as its name.
    keys_->setFont(memo_->font());
    keys_->setPalette(palette);
    // A label is transparent by default; without this fill the memo's lower edge would show
    // through behind the keys text.
    keys_->setAutoFillBackground(true);
    keys_->setWordWrap(true);
    keys_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keys_->setContentsMargins(kKeysMargin, 0, kKeysMargin, kKeysMargin);
    keys_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    AttachReadOnlyTextMenu(*keys_);
    const int width = kMemoClientSize.width();
    // Measured only after the font, word wrap and margins are set, since each of them changes the
    // height. The text itself also varies with the translation and the platform's key bindings, so
    // no constant would do.
    const int height = keys_->heightForWidth(width);
    keys_->setGeometry(0, kMemoClientSize.height(), width, height);
    // The window grows by exactly the label's height: if the keys text needs 200 pixels, it
    // becomes 642 by 476.
    setFixedSize(width, kMemoClientSize.height() + height);
}

void HelpWindow::Present() {
    // A null memo_ means that neither text widget has been made. They are created before
    // PresentWindow because the first showing centres the window by its size, which is final only
    // after CreateMemo.
    if (memo_ == nullptr) {
        CreateMemo();
    }
    // placed_ goes by reference: PresentWindow sets it at the first showing, and later calls then
    // leave the window's position alone.
    PresentWindow(*this, placed_);
}

}  // namespace kurvo
