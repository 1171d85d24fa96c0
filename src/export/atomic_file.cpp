/*
 * Writes a file through QSaveFile, which collects the output apart from the target and replaces
 * the target on commit. A failure to open, to write or to commit ends in a CommandFailure that
 * names the path and the reason.
 */
#include "export/atomic_file.h"

#include <QSaveFile>

#include "core/floating_point_error.h"

namespace kurvo {
namespace {

CommandFailure FileFailure(const char* action, const QString& path, const QString& reason) {
    return CommandFailure(std::string(action) + " file \"" + path.toStdString() + "\". " +
                          reason.toStdString());
}

}  // namespace

void WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw FileFailure("Cannot create", path, file.errorString());
    }
    if (!write(file)) {
        file.cancelWriting();
        // The callback can return false with no error on the device, so a general reason stands in
        // for the missing one.
        throw FileFailure("Cannot write", path,
                          file.error() != QFileDevice::NoError ? file.errorString()
                                                               : QStringLiteral("Write failed"));
    }
    if (!file.commit()) {
        throw FileFailure("Cannot write", path, file.errorString());
    }
}

}  // namespace kurvo
