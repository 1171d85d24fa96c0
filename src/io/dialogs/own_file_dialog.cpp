// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/dialogs/own_file_dialog.h"

#include <QFileInfo>
#include <QLineEdit>

namespace kurvo {

std::optional<QString> OwnFileDialog::Run() {
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    QString chosen = literal_.isEmpty() ? selectedFiles().value(0) : literal_;
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

void OwnFileDialog::accept() {
    literal_.clear();
    auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (field == nullptr || !field->text().contains(u'"')) {
        QFileDialog::accept();
        return;
    }
    QString name = directory().absoluteFilePath(field->text());
    const QFileInfo typed(name);
    if (typed.isDir()) {
        setDirectory(name);
        field->clear();
        return;
    }
    if (!defaultSuffix().isEmpty() && !typed.fileName().contains(u'.')) {
        name += u'.' + defaultSuffix();
    }
    literal_ = name;
    QDialog::accept();
}

OwnFileDialog* CreateOwnFileDialog(QWidget* parent, const char* objectName, const QString& title,
                                   QFileDialog::AcceptMode acceptMode) {
    auto* dialog = new OwnFileDialog(parent, title);
    dialog->setObjectName(QString::fromLatin1(objectName));
    dialog->setAccessibleName(title);
    // Native dialogs hang on some desktops; Qt's own behaves the same everywhere.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(acceptMode);
    dialog->setSizeGripEnabled(true);
    return dialog;
}

}  // namespace kurvo
