#pragma once
// The verdict of Pearson's test as one sentence, as the test panel reads from top to bottom.

#include <string>

namespace kurvo {

// "Отже, гіпотеза про відповідність порівнюваних розподілів " and the painted word; empty when no
// word was painted.
std::string VerdictSentence(const std::string& verdictWord);

}  // namespace kurvo
