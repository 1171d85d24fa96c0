#pragma once
// Writing an exported file whole or not at all.

#include <QIODevice>
#include <QString>
#include <functional>

namespace kurvo {

// Writes through `write` into a temporary file beside `path` and puts it in place only when
// `write` returned true and everything reached the disk. Throws CommandFailure "Cannot create
// file ..." or "Cannot write file ..." otherwise; an earlier file at `path` is then untouched.
void WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace kurvo
