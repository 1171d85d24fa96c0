#pragma once
// Message texts about the sample grid that more than one command shows.

#include <string>

namespace kurvo {

// The message for an empty value cell; rowNumber is the number shown in the grid (row + 1).
std::string EmptyCellMessage(int rowNumber);

}  // namespace kurvo
