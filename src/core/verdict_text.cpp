// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/verdict_text.h"

#include "core/translated_text.h"

namespace kurvo {

// Gives the outcome of the test as text: a sign for the relation, which is the same in each
// language, and a word or a whole sentence for the verdict, which go through Translated.
const char* RelationSign(Relation relation) {
    switch (relation) {
        case Relation::Below:
            return "<";
        case Relation::Equal:
            return "=";
        case Relation::Above:
            return ">";
    }
    // A value that none of the cases names gives an empty string, so the caller gets no null
    // pointer.
    return "";
}

std::string VerdictWord(Verdict verdict) {
    // The word and the sentence are separate catalogue entries, so new wording in one has to be
    // repeated in the other for them to agree.
    return Translated(verdict == Verdict::Accepted ? KURVO_TEXT("Verdict", "приймається.")
                                                   : KURVO_TEXT("Verdict", "відкидається."));
}

std::string VerdictSentence(std::optional<Verdict> verdict) {
    if (!verdict) {
        return {};
    }
    return Translated(*verdict == Verdict::Accepted
                          ? KURVO_TEXT("Verdict",
                                       "Отже, гіпотеза про відповідність порівнюваних розподілів "
                                       "приймається.")
                          : KURVO_TEXT("Verdict",
                                       "Отже, гіпотеза про відповідність порівнюваних розподілів "
                                       "відкидається."));
}

}  // namespace kurvo
