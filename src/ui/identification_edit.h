#pragma once
// The identification field with its caption above it.

#include <QLineEdit>

namespace kurvo {

// At 8, 24 of its parent, 168 x 26, with the caption "Ідентифікаційні дані:" just above.
QLineEdit* CreateIdentificationEdit(QWidget* parent);

}  // namespace kurvo
