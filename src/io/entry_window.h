// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What undoing a change of the sample needs of the main window: the grid and selector as Load
// sees them, and the identification field.

#include <string>

#include "io/sample_window.h"

namespace kurvo {

class EntryWindow : public SampleWindow {
  public:
    virtual std::string IdentificationText() const = 0;
    virtual void SetIdentificationText(const std::string& text) = 0;
};

}  // namespace kurvo
