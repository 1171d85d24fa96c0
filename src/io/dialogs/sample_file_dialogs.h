// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// io/dialogs/: the Qt open and save dialogs behind the commands' FileDialogs.
//
// OpenDialog1 and SaveDialog1: Qt's own file dialogs for sample files.

#include <QString>

#include "io/file_dialogs.h"

class QWidget;

namespace kurvo {

class OwnFileDialog;

class SampleFileDialogs : public FileDialogs {
  public:
    // The dialogs become children of `parent` (the main window), found by their object names.
    // Each is made when first used: a file dialog costs a thread and a file system model that the
    // window's first frame does not need.
    explicit SampleFileDialogs(QWidget* parent);

    std::optional<std::string> ExecuteOpen() override;
    std::vector<std::string> ExecuteOpenFiles() override;
    std::optional<std::string> ExecuteSave(const std::string& defaultExtension) override;

  private:
    // Shows the dialog proposing the file last chosen in it; remembers the new choice.
    std::optional<std::string> Execute(OwnFileDialog& dialog, QString& fileName);

    OwnFileDialog& OpenDialog();
    OwnFileDialog& SaveDialog();

    QWidget* parent_;
    OwnFileDialog* openDialog_ = nullptr;
    OwnFileDialog* saveDialog_ = nullptr;
    QString openFileName_;
    QString saveFileName_ = QStringLiteral("data");
};

}  // namespace kurvo
