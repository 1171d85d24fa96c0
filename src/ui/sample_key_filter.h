#pragma once
// Which typed characters the sample grid's cell editor lets through.

#include <string>

namespace kurvo {

inline constexpr char32_t kBackspaceCharacter = 8;

// Decides on the whole text of the current cell as it is before the character, wherever the
// caret or the selection stands. The separator is always the comma here, so that a sample
// typed in one place reads the same everywhere.
bool SampleKeyAccepted(char32_t typed, const std::string& cellText);

}  // namespace kurvo
