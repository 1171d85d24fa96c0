#include "io/dialogs/own_file_dialog.h"

#include <QFileInfo>
#include <QLineEdit>

namespace kurvo {

QString OwnFileDialog::ChosenFile() const {
    return literal_.isEmpty() ? selectedFiles().value(0) : literal_;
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
