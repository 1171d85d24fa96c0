#include "io/dialogs/own_file_dialog.h"

namespace kurvo {

QFileDialog* CreateOwnFileDialog(QWidget* parent, const char* objectName, const QString& title,
                                 QFileDialog::AcceptMode acceptMode) {
    auto* dialog = new QFileDialog(parent, title);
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
