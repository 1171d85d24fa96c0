// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_key_filter.h"

#include <gtest/gtest.h>
#include <QKeyEvent>

#include "ui/entry/typed_character.h"

namespace kurvo {
namespace {

// Checks in tables the rules for typing into a cell: which character a key press stands for, how
// either decimal separator becomes the user's, and whether a character may join the text already
// there. A KeyCase is one such decision, with the cell's text as it was before the key.
struct KeyCase {
    char32_t typed;
    const char* cellText;
    bool accepted;
};

// A zero is refused after a lone "0" or "-0" but accepted after "-", "10" and even "00". A
// separator needs a digit before it and no other separator: "-3" takes one, "-" and "1,5" do not.
// Backspace passes even in an empty cell, and an Arabic digit is refused although Unicode counts
// it as a digit.
TEST(SampleKeyFilter, JudgesTheWholeCellText) {
    const KeyCase cases[] = {
        {U'\b', "", true},     {U'\b', "-0,5", true}, {U'1', "", true},     {U'9', "0", true},
        {U'5', "0", true},     {U'7', "-", true},     {U'0', "", true},     {U'0', "0", false},
        {U'0', "-0", false},   {U'0', "-", true},     {U'0', "10", true},   {U'0', "0,", true},
        {U'0', "00", true},    {U'-', "", true},      {U'-', "5", false},   {U'-', "-", false},
        {U',', "", false},     {U',', "-", false},    {U',', "1,5", false}, {U',', "-3", true},
        {U',', "0", true},     {U',', "-0", true},    {U'.', "1", true},    {U'a', "", false},
        {U'Ж', "", false},     {U' ', "1", false},    {U'\r', "1", false},  {U'\x1b', "1", false},
        {U'\x03', "1", false}, {U'\x16', "", false},  {U'+', "", false},    {U'e', "1", false},
        {U'٣', "", false},
    };
    for (const KeyCase& c : cases) {
        // Printed as a number, since a control character would not show in the message.
        EXPECT_EQ(SampleKeyAccepted(c.typed, c.cellText, ','), c.accepted)
            << "character " << static_cast<unsigned>(c.typed) << " into \"" << c.cellText << '"';
    }
}

// The comma is accepted here as well, so both characters stand for the separator whichever one is
// set.
TEST(SampleKeyFilter, TakesThePointWhereItIsTheSeparator) {
    const KeyCase cases[] = {
        {U'.', "1", true},  {U'.', "-0", true},   {U'.', "", false},
        {U'.', "-", false}, {U'.', "1.5", false}, {U',', "1", true},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(SampleKeyAccepted(c.typed, c.cellText, '.'), c.accepted)
            << "character " << static_cast<unsigned>(c.typed) << " into \"" << c.cellText << '"';
    }
}

// Only the point and the comma are exchanged. Other characters come back unchanged, even ones like
// ";" that are no part of a number.
TEST(SampleKeyFilter, EitherSeparatorTypesTheUsersOne) {
    const struct {
        char32_t typed;
        char separator;
        char32_t character;
    } cases[] = {
        {U'.', ',', U','}, {U',', ',', U','}, {U',', '.', U'.'},
        {U'.', '.', U'.'}, {U'5', ',', U'5'}, {U';', ',', U';'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SampleKeyCharacter(c.typed, c.separator), c.character)
            << static_cast<unsigned>(c.typed) << " under " << c.separator;
    }
    // Where the user's separator is refused, so is the other.
    for (const char* cell : {"", "-", "1,5"}) {
        EXPECT_FALSE(SampleKeyAccepted(U'.', cell, ',')) << cell;
    }
}

// A key press with the text its event carries, and the character it counts as; nullopt marks a key
// that types nothing.
struct TypedCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::optional<char32_t> typed;
};

// The event's text alone does not decide. Backspace, Return and Escape give their control
// characters although it is empty, while Delete and Tab carry one and still type nothing. Ctrl
// with a letter gives the letter's place in the alphabet, 3 for C and 22 for V, but Ctrl with Alt
// keeps the text, as in "€".
TEST(TypedCharacter, TellsTypingKeysFromMovingKeys) {
    const TypedCase cases[] = {
        {Qt::Key_5, Qt::NoModifier, "5", U'5'},
        {Qt::Key_Minus, Qt::NoModifier, "-", U'-'},
        {Qt::Key_Comma, Qt::NoModifier, ",", U','},
        {Qt::Key_Backspace, Qt::NoModifier, "", U'\b'},
        {Qt::Key_Return, Qt::NoModifier, "", U'\r'},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", U'\r'},
        {Qt::Key_Escape, Qt::NoModifier, "", U'\x1b'},
        {Qt::Key_C, Qt::ControlModifier, "c", U'\x03'},
        {Qt::Key_V, Qt::ControlModifier, "", U'\x16'},
        {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "€", U'€'},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt},
        {Qt::Key_Tab, Qt::NoModifier, "\t", std::nullopt},
        {Qt::Key_Left, Qt::NoModifier, "", std::nullopt},
        {Qt::Key_Home, Qt::NoModifier, "", std::nullopt},
        {Qt::Key_F2, Qt::NoModifier, "", std::nullopt},
    };
    for (const TypedCase& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(TypedCharacter(event), c.typed) << "key " << c.key;
    }
}

}  // namespace
}  // namespace kurvo
