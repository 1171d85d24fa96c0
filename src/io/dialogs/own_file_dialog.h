#pragma once
// Qt's own file dialog as every file dialog of the program is set up.

#include <QFileDialog>

namespace kurvo {

// A child of `parent` found by `objectName`, titled and named for screen readers by `title`,
// accepting any file name.
QFileDialog* CreateOwnFileDialog(QWidget* parent, const char* objectName, const QString& title,
                                 QFileDialog::AcceptMode acceptMode);

}  // namespace kurvo
