// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's own file dialog as every file dialog of the program is set up.

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <optional>

namespace kurvo {

// Qt reads double quotes in a typed name as a list of names ("a" "b"), and would choose a
// different file than the one typed; every file the program asks for is one file, so a typed
// name is taken as it stands.
class OwnFileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    // Shows the dialog modally: the file the user chose (the typed name when it held quotes,
    // otherwise Qt's selection), or nothing when the user cancelled.
    std::optional<QString> Run();
    // Lets the user pick several files in the listing (Ctrl or Shift and a click, Ctrl+A); a
    // name typed into the field is still one file.
    void AllowSeveral();
    // Shows the dialog modally: the files picked, in the listing's order, or the one file chosen
    // as Run chooses it; nothing when the user cancelled.
    std::optional<QStringList> RunSeveral();

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The files picked in the listing when there are several and the field still shows just
    // those, as the dialog wrote them there; empty otherwise.
    QStringList PickedFiles() const;
    // After the dialog was accepted: the typed name when it held quotes, otherwise Qt's
    // selection; nothing when empty.
    std::optional<QString> SelectedName() const;

    QString literal_;
    QStringList picked_;
    bool several_ = false;
};

// A child of `parent` found by `objectName`, titled and named for screen readers by `title`,
// accepting any file name.
OwnFileDialog* CreateOwnFileDialog(QWidget* parent, const char* objectName, const QString& title,
                                   QFileDialog::AcceptMode acceptMode);

}  // namespace kurvo
