#pragma once
// The user's decimal separator, asked for afresh at each operation.

namespace kurvo {

using DecimalSeparatorSource = char (*)();

// The comma until the application installs the source that reads the regional settings.
char DecimalSeparator();
void SetDecimalSeparatorSource(DecimalSeparatorSource source);

}  // namespace kurvo
