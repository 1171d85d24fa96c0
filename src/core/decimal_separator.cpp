// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/decimal_separator.h"

namespace kurvo {
namespace {

// Answers which decimal separator to use through a replaceable function pointer, which is never
// null because setting a null source brings the comma back.
char Comma() {
    return ',';
}

DecimalSeparatorSource g_source = &Comma;

}  // namespace

char DecimalSeparator() {
    return g_source();
}

void SetDecimalSeparatorSource(DecimalSeparatorSource source) {
    g_source = source != nullptr ? source : &Comma;
}

char OtherDecimalSeparator(char separator) {
    return separator == ',' ? '.' : ',';
}

}  // namespace kurvo
