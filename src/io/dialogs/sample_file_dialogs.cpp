// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/dialogs/sample_file_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

#include "io/dialogs/own_file_dialog.h"

namespace kurvo {

namespace {

// Runs the open and save dialogs for sample files and returns the chosen names as encoded file
// system bytes. Each dialog is created on first use, kept for later calls and owned by the parent
// widget. The last choice in each is remembered separately and proposed the next time, while a
// cancelled dialog leaves it unchanged.
OwnFileDialog* CreateDialog(QWidget* parent, const char* objectName, const QString& title,
                            QFileDialog::AcceptMode acceptMode) {
    OwnFileDialog* dialog = CreateOwnFileDialog(parent, objectName, title, acceptMode);
    // A file is replaced without a question, and the open dialog accepts a name that does
    // not exist: the command itself reports a file it cannot open.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilter(QStringLiteral("*.txt"));
    return dialog;
}

}  // namespace

SampleFileDialogs::SampleFileDialogs(QWidget* parent) : parent_(parent) {}

// Later calls return the same dialog, so AllowSeveral is applied once, when it is created.
OwnFileDialog& SampleFileDialogs::OpenDialog() {
    if (openDialog_ == nullptr) {
        openDialog_ = CreateDialog(parent_, "OpenDialog1",
                                   QCoreApplication::translate("SampleFileDialogs", "Завантажити:"),
                                   QFileDialog::AcceptOpen);
        // Several files picked together open as a class.
        openDialog_->AllowSeveral();
    }
    return *openDialog_;
}

OwnFileDialog& SampleFileDialogs::SaveDialog() {
    if (saveDialog_ == nullptr) {
        saveDialog_ = CreateDialog(parent_, "SaveDialog1",
                                   QCoreApplication::translate("SampleFileDialogs", "Зберегти:"),
                                   QFileDialog::AcceptSave);
    }
    return *saveDialog_;
}

std::optional<std::string> SampleFileDialogs::ExecuteOpen() {
    // Shares the dialog and the remembered name with ExecuteOpenFiles, so a file chosen through
    // one is proposed by the other.
    return Execute(OpenDialog(), openFileName_);
}

std::vector<std::string> SampleFileDialogs::ExecuteOpenFiles() {
    OwnFileDialog& dialog = OpenDialog();
    if (!openFileName_.isEmpty()) {
        dialog.selectFile(openFileName_);
    }
    const std::optional<QStringList> chosen = dialog.RunSeveral();
    if (!chosen) {
        return {};
    }
    // RunSeveral gives either nothing or a list with at least one name, so constFirst is valid
    // here. Of several files, just the first is proposed next time.
    openFileName_ = chosen->constFirst();
    std::vector<std::string> files;
    for (const QString& file : *chosen) {
        files.push_back(QFile::encodeName(file).toStdString());
    }
    return files;
}

std::optional<std::string> SampleFileDialogs::ExecuteSave(const std::string& defaultExtension) {
    // Set on every call, since the dialog is reused and the extension may differ. With "txt", a
    // typed "data" comes back as "data.txt".
    SaveDialog().setDefaultSuffix(QString::fromStdString(defaultExtension));
    return Execute(SaveDialog(), saveFileName_);
}

// `fileName` is the member belonging to the dialog and is both read and updated. The save name
// starts as "data", so even the first save has a proposal; the open name starts empty, so
// selectFile is skipped.
std::optional<std::string> SampleFileDialogs::Execute(OwnFileDialog& dialog, QString& fileName) {
    if (!fileName.isEmpty()) {
        dialog.selectFile(fileName);
    }
    const std::optional<QString> chosen = dialog.Run();
    if (!chosen) {
        return std::nullopt;
    }
    fileName = *chosen;
    return QFile::encodeName(fileName).toStdString();
}

}  // namespace kurvo
