// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/verdict_text.h"

namespace kurvo {

const char* RelationSign(Relation relation) {
    switch (relation) {
        case Relation::Below:
            return "<";
        case Relation::Equal:
            return "=";
        case Relation::Above:
            return ">";
    }
    return "";
}

const char* VerdictWord(Verdict verdict) {
    return verdict == Verdict::Accepted ? "приймається." : "відкидається.";
}

std::string VerdictSentence(std::optional<Verdict> verdict) {
    if (!verdict) {
        return {};
    }
    return std::string("Отже, гіпотеза про відповідність порівнюваних розподілів ") +
           VerdictWord(*verdict);
}

}  // namespace kurvo
