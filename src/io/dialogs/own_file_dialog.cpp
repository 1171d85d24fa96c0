// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/dialogs/own_file_dialog.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QLineEdit>

namespace kurvo {

std::optional<QString> OwnFileDialog::Run() {
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return SelectedName();
}

std::optional<QString> OwnFileDialog::SelectedName() const {
    QString chosen = literal_.isEmpty() ? selectedFiles().value(0) : literal_;
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

void OwnFileDialog::AllowSeveral() {
    several_ = true;
}

void OwnFileDialog::showEvent(QShowEvent* event) {
    QFileDialog::showEvent(event);
    if (!several_) {
        return;
    }
    // Qt makes the listing's views when the dialog is first shown, each for one file: the list
    // and the details view take several; the side bar of places stays one choice.
    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = findChild<QAbstractItemView*>(QString::fromLatin1(name))) {
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        }
    }
}

std::optional<QStringList> OwnFileDialog::RunSeveral() {
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    if (!picked_.isEmpty()) {
        return picked_;
    }
    const std::optional<QString> one = SelectedName();
    return one ? std::optional<QStringList>(QStringList{*one}) : std::nullopt;
}

QStringList OwnFileDialog::PickedFiles() const {
    QStringList files;
    QStringList quoted;
    for (const QString& path : selectedFiles()) {
        const QFileInfo file(path);
        if (!file.isDir()) {
            files.append(path);
            quoted.append(u'"' + file.fileName() + u'"');
        }
    }
    const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (files.size() < 2 || field == nullptr) {
        return {};
    }
    // The field is empty or shows the dialog's list of the picked names (it leaves the field
    // alone while the field has the focus); anything else there, or a file whose own name is
    // that list, is the user's one file.
    const QString typed = field->text();
    if (!typed.isEmpty() &&
        (typed != quoted.join(u' ') || QFileInfo::exists(directory().absoluteFilePath(typed)))) {
        return {};
    }
    return files;
}

void OwnFileDialog::accept() {
    literal_.clear();
    picked_ = PickedFiles();
    if (!picked_.isEmpty()) {
        QDialog::accept();
        return;
    }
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
