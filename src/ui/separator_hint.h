#pragma once
// The grid's tool tip: which decimal separator the value cells use.

#include <QString>

namespace kurvo {

QString SeparatorHint(char separator);

}  // namespace kurvo
