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
// character sorts after '.'.
std::string ErrorBoxText(const std::string& message);

}  // namespace kurvo
