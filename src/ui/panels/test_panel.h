// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The captions of Pearson's test painted on Image2, and the verdict painted over them.

#include <string>
#include <vector>

#include "ui/panels/panel_canvas.h"

class QLineEdit;

namespace kurvo {

// Image2's size; its caption Label3 is fitted to the same width.
inline constexpr int kTestPanelWidth = 161;
inline constexpr int kTestPanelHeight = 132;

// Image2: a canvas that also tells screen readers, as its accessible description, the test it
// shows; the description follows the painted verdict and the fields Edit16, Edit14 and Edit15.
class TestPanel : public PanelCanvas {
  public:
    explicit TestPanel(QWidget* parent);

    void WatchFields(const QLineEdit* degrees, const QLineEdit* chiSquare,
                     const QLineEdit* critical);
    // The relation sign and the verdict word now painted on the panel.
    void NoteVerdict(std::string relationSign, std::string word);
    // The panel was painted empty.
    void ForgetVerdict();

  private:
    void Describe();

    const QLineEdit* degrees_ = nullptr;
    const QLineEdit* chiSquare_ = nullptr;
    const QLineEdit* critical_ = nullptr;
    std::string relationSign_;
    std::string word_;
};

// The pieces in painting order, placed by the text widths measured on `canvas`.
std::vector<PanelPiece> TestPanelPieces(const PanelCanvas& canvas);

// Paints the empty test panel; leaves Tahoma 11 pt, the panel-coloured brush and the grey pen
// for the verdict painted later.
void DrawTestPanel(PanelCanvas& canvas);
void DrawTestPanel(TestPanel& panel);

// The relation sign or the verdict word (UTF-8), opaque at (x, y) in the canvas's current font.
void DrawTestPanelText(PanelCanvas& canvas, int x, int y, const std::string& text);

}  // namespace kurvo
