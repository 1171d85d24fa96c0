// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/argument_bytes.h"

#include "core/utf8_sequence.h"

namespace kurvo {
namespace {

// Turns argument bytes into a QString and back without loss. Valid UTF-8 sequences are decoded,
// while a stray byte is carried as U+DC00 plus its value: 0xE9 becomes U+DCE9, and ArgumentBytes
// subtracts the base again.
constexpr char16_t kEscapeBase = 0xDC00;

}  // namespace

QString ArgumentText(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        const std::size_t length = ValidUtf8Sequence(bytes);
        if (length == 0) {
            // The cast to unsigned char matters: where char is signed, 0xE9 would count as -23 and
            // give U+DBE9.
            text +=
                QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
        } else {
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::string ArgumentBytes(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A pair is one character and is encoded whole; skipping its low half keeps that half from
        // being taken for an escaped byte.
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (c.isLowSurrogate() && c.unicode() >= kEscapeBase + 0x80 &&
            c.unicode() <= kEscapeBase + 0xFF) {
            bytes += static_cast<char>(c.unicode() - kEscapeBase);
        } else {
            bytes += text.mid(i, pair ? 2 : 1).toStdString();
            i += pair ? 1 : 0;
        }
    }
    return bytes;
}

QStringList ArgumentTexts(int argc, char** argv) {
    QStringList texts;
    for (int i = 0; i < argc; ++i) {
        texts.append(ArgumentText(argv[i]));
    }
    return texts;
}

}  // namespace kurvo
