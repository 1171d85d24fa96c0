#pragma once
// What Pearson's test painted on the test panel, kept as text: the panel itself is only pixels.

#include <string>

namespace kurvo {

struct PaintedVerdict {
    std::string relationSign;  // "<", "=" or ">"
    std::string word;          // "приймається." or "відкидається."

    // Keeps a text painted on the test panel at the place of the sign or of the word.
    void Record(int x, int y, const std::string& text);
};

}  // namespace kurvo
