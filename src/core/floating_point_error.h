// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Failures that end a command and reach the user in the standard error box.

#include <stdexcept>
#include <string>

namespace kurvo {

// Any failure a command does not handle itself; its what() is the box's text without the
// final period.
class CommandFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FloatingPointError : public CommandFailure {
  public:
    enum class Kind { NotANumber, DivisionByZero, InvalidOperation, Overflow };

    FloatingPointError(Kind kind, const std::string& message)
        : CommandFailure(message), kind_(kind) {}

    Kind kind() const { return kind_; }

    // Quotes no more than the first kQuotedTextCharacters characters of a long text.
    static FloatingPointError NotANumber(const std::string& text);
    static FloatingPointError DivisionByZero();
    static FloatingPointError InvalidOperation();
    static FloatingPointError Overflow();

  private:
    Kind kind_;
};

// The text the standard error box shows for a failure: a period is added when the last
// character sorts after '.'. A message that ends in '!', ',' or '.' keeps its ending; one
// that ends in a letter or digit becomes a sentence. Comparing bytes is deliberate: a
// Ukrainian word ends in UTF-8 bytes above '.', so it gets its period too.
std::string ErrorBoxText(const std::string& message);

}  // namespace kurvo
