// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/message_window.h"

#include <QKeyEvent>

#include "look/fonts.h"
#include "ui/windows/window_frame.h"

namespace kurvo {

MessageWindow::MessageWindow(QWidget* mainWindow)
    : QDialog(mainWindow), label_(new QLabel(this)), button_(new QPushButton(this)) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Помилка!"));
    SetFixedWindowFrame(*this, QSize(327, 99));
    setFont(TahomaPixels(11));

    label_->setObjectName(QStringLiteral("Label1"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(false);
    label_->setFont(TahomaPixels(15));
    label_->move(8, 8);

    button_->setObjectName(QStringLiteral("BitBtn1"));
    button_->setText(tr("Добре"));
    button_->setAccessibleName(button_->text());
    button_->setFont(TahomaPixels(12));
    button_->setGeometry(120, 68, 80, 30);
    // Enter presses the focused button, yet the window has no default button to press.
    button_->setDefault(false);
    button_->setAutoDefault(true);
    connect(button_, &QPushButton::clicked, this, &QDialog::accept);
}

void MessageWindow::SetMessage(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label_->setText(lines);
    // A screen reader gets the lines as shown, without the indentation before the first.
    label_->setAccessibleName(lines.trimmed());
    setAccessibleDescription(lines.trimmed());
    label_->adjustSize();
}

QString MessageWindow::Message() const {
    return label_->text();
}

void MessageWindow::keyPressEvent(QKeyEvent* event) {
    // Only "Добре" and the title bar close the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageWindow::showEvent(QShowEvent* event) {
    // Still unmapped here, so the place is taken before the window manager frames it.
    if (parentWidget() != nullptr) {
        CentreOverOwner(*this, *parentWidget());
    }
    QDialog::showEvent(event);
    button_->setFocus(Qt::ActiveWindowFocusReason);
}

void ShowErrorWindow(MessageWindow& window, const QString& text) {
    window.SetMessage(text);
    window.exec();
}

}  // namespace kurvo
