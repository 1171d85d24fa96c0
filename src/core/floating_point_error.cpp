// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/floating_point_error.h"

#include "core/text_excerpt.h"

namespace kurvo {

FloatingPointError FloatingPointError::NotANumber(const std::string& text) {
    // Appending in steps keeps g++ 12 from a false -Wrestrict alarm on chained operator+.
    std::string message = "'";
    message += ExcerptHead(text, kQuotedTextCharacters);
    message += "' is not a valid floating point value";
    return {Kind::NotANumber, message};
}

FloatingPointError FloatingPointError::DivisionByZero() {
    return {Kind::DivisionByZero, "Floating point division by zero"};
}

FloatingPointError FloatingPointError::InvalidOperation() {
    return {Kind::InvalidOperation, "Invalid floating point operation"};
}

FloatingPointError FloatingPointError::Overflow() {
    return {Kind::Overflow, "Floating point overflow"};
}

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

}  // namespace kurvo
