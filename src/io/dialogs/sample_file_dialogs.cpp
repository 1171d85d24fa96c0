#include "io/dialogs/sample_file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace kurvo {

// Qt reads double quotes in a typed name as a list of names ("a" "b"), and would choose a
// different file than the one typed; a sample file is one file, so its name is taken as typed.
class SampleFileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    QString ChosenFile() const { return literal_.isEmpty() ? selectedFiles().value(0) : literal_; }

    void accept() override {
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

  private:
    QString literal_;
};

namespace {

SampleFileDialog* CreateDialog(QWidget* parent, const char* objectName, const QString& title,
                               QFileDialog::AcceptMode acceptMode) {
    auto* dialog = new SampleFileDialog(parent, title);
    dialog->setObjectName(QString::fromLatin1(objectName));
    dialog->setAccessibleName(title);
    // Native dialogs hang on some desktops; Qt's own behaves the same everywhere.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // A file is replaced without a question, and the open dialog accepts a name that does
    // not exist: the command itself reports a file it cannot open.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(acceptMode);
    dialog->setNameFilter(QStringLiteral("*.txt"));
    dialog->setSizeGripEnabled(true);
    return dialog;
}

}  // namespace

SampleFileDialogs::SampleFileDialogs(QWidget* parent)
    : openDialog_(CreateDialog(parent, "OpenDialog1", QStringLiteral("Завантажити:"),
                               QFileDialog::AcceptOpen)),
      saveDialog_(CreateDialog(parent, "SaveDialog1", QStringLiteral("Зберегти:"),
                               QFileDialog::AcceptSave)) {}

std::optional<std::string> SampleFileDialogs::ExecuteOpen() {
    return Execute(*openDialog_, openFileName_);
}

std::optional<std::string> SampleFileDialogs::ExecuteSave(const std::string& defaultExtension) {
    saveDialog_->setDefaultSuffix(QString::fromStdString(defaultExtension));
    return Execute(*saveDialog_, saveFileName_);
}

std::optional<std::string> SampleFileDialogs::Execute(SampleFileDialog& dialog, QString& fileName) {
    if (!fileName.isEmpty()) {
        dialog.selectFile(fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenFile().isEmpty()) {
        return std::nullopt;
    }
    fileName = dialog.ChosenFile();
    return QFile::encodeName(fileName).toStdString();
}

}  // namespace kurvo
