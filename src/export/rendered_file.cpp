// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/rendered_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>

#include "io/file_failure.h"

namespace kurvo {

void WriteRenderedFile(const std::string& fileName, const std::function<bool(QIODevice&)>& render,
                       std::optional<FileIdentity> input) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!render(buffer)) {
        // Only a drawing that found no memory or no picture fails here: no system reason.
        throw FileFailure(
            "Cannot write", fileName,
            QCoreApplication::translate("RenderedFile", "Не вдалося побудувати вміст файлу")
                .toStdString());
    }
    ReplaceFile(fileName,
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                {input, nullptr});
}

}  // namespace kurvo
