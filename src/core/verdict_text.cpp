#include "core/verdict_text.h"

namespace kurvo {

std::string VerdictSentence(const std::string& verdictWord) {
    if (verdictWord.empty()) {
        return {};
    }
    return "Отже, гіпотеза про відповідність порівнюваних розподілів " + verdictWord;
}

}  // namespace kurvo
