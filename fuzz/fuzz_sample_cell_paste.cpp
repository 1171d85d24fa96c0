// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary text pasted into a value cell of the real grid, at an arbitrary caret: the cell
// never holds a line break or a NUL, never grows past its bound, and shows what the grid holds.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "offscreen_application.h"
#include "ui/entry/sample_cell_validator.h"
#include "ui/entry/sample_grid.h"

namespace {

kurvo::SampleGrid* grid = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartOffscreenApplication(argc, argv);
    grid = new kurvo::SampleGrid;
    grid->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    QLineEdit* editor = grid->findChild<QLineEdit*>(QStringLiteral("StringGrid1Editor"));
    grid->SetValueText(0, QStringLiteral("-12,5"));
    grid->FocusValueCell(0);
    editor->setCursorPosition(data[0] % 6);
    QApplication::clipboard()->setText(QString::fromUtf8(reinterpret_cast<const char*>(data) + 1,
                                                         static_cast<qsizetype>(size - 1)));
    editor->paste();
    const QString cell = grid->ValueText(0);
    for (const QChar character : cell) {
        if (character == u'\r' || character == u'\n' || character == u'\0') {
            std::abort();
        }
    }
    if (cell.size() > kurvo::kMaxSampleCellLength || editor->text() != cell) {
        std::abort();
    }
    return 0;
}
