/*
 * Judges one typed character against the cell's whole text, with no state kept between calls.
 */
#include "ui/sample_key_filter.h"

namespace kurvo {

bool SampleKeyAccepted(char32_t typed, const std::string& cellText) {
    if (typed == kBackspaceCharacter || (typed >= U'1' && typed <= U'9')) {
        return true;
    }
    switch (typed) {
        case U'0':
            // Another zero after "0" or "-0" is refused, while "1" or "0," still takes one.
            return cellText != "0" && cellText != "-0";
        case U'-':
            return cellText.empty();
        case U',':
            return !cellText.empty() && cellText != "-" && cellText.find(',') == std::string::npos;
        default:
            return false;
    }
}

}  // namespace kurvo
