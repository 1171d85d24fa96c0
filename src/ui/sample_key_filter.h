#pragma once
// Which typed characters the sample grid's cell editor lets through.

#include <string>

namespace kurvo {

inline constexpr char32_t kBackspaceCharacter = 8;

// Decides on the whole text of the current cell as it is before the character, wherever the
// caret or the selection stands. `separator` is the user's decimal separator, the only one the
// cell takes, so that what is typed is what the Calculate command reads.
bool SampleKeyAccepted(char32_t typed, const std::string& cellText, char separator);

}  // namespace kurvo
