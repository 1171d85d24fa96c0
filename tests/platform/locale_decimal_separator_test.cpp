// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/locale_decimal_separator.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace kurvo {
namespace {

// Checks the decimal separator against combinations of the three locale variables that decide it.
// A LocaleEnvironment sets them for one row of the table, a null pointer removing the variable.
// Its destructor sets all three to "C" instead of bringing back their earlier values.
class LocaleEnvironment {
  public:
    LocaleEnvironment(const char* all, const char* numeric, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_NUMERIC", numeric);
        Set("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            setenv(name, "C", 1);
        }
    }

  private:
    static void Set(const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }
};

// LC_ALL goes before LC_NUMERIC, and that before LANG: with "C" in LC_ALL the American LANG is not
// consulted and the comma stays.
TEST(LocaleDecimalSeparatorTest, FollowsTheFirstSetVariableAtEachCall) {
    const std::tuple<const char*, const char*, const char*, char> cases[] = {
        {nullptr, nullptr, nullptr, ','},
        {"C", nullptr, "en_US.UTF-8", ','},
        {"POSIX", nullptr, nullptr, ','},
        {"C.UTF-8", nullptr, nullptr, ','},
        {nullptr, nullptr, "uk_UA.UTF-8", ','},
        {nullptr, nullptr, "en_US.UTF-8", '.'},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", ','},
        {"en_GB", "uk_UA", "uk_UA", '.'},
        {nullptr, "uk_UA.UTF-8@euro", nullptr, ','},
    };
    for (const auto& [all, numeric, lang, separator] : cases) {
        // Needs a name: a temporary would reset the variables before the separator is asked for.
        LocaleEnvironment environment(all, numeric, lang);
        EXPECT_EQ(LocaleDecimalSeparator(), separator)
            << (all ? all : "-") << " " << (numeric ? numeric : "-") << " " << (lang ? lang : "-");
    }
}

}  // namespace
}  // namespace kurvo
