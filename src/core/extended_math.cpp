// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/extended_math.h"

#include <cmath>
#include <limits>

#include "core/floating_point_error.h"

namespace kurvo {

// Guards long double arithmetic so that a result that is not a number or is out of range ends in a
// FloatingPointError instead of spreading through later steps. Divide, NaturalLog and SquareRoot
// test their arguments first, CheckedResult tests what the arithmetic yields, and StoreDouble also
// catches values that fit a long double but not a double.
double StoreDouble(Extended x) {
    if (std::isnan(x)) {
        throw FloatingPointError::InvalidOperation();
    }
    const double stored = static_cast<double>(x);
    if (std::isinf(stored)) {
        throw FloatingPointError::Overflow();
    }
    return stored;
}

Extended CheckedResult(Extended x) {
    if (std::isnan(x)) {
        throw FloatingPointError::InvalidOperation();
    }
    if (std::isinf(x)) {
        throw FloatingPointError::Overflow();
    }
    return x;
}

Extended Divide(Extended numerator, Extended denominator) {
    if (denominator == 0) {
        // 0/0 is an invalid operation, while 5/0 is a division by zero.
        if (numerator == 0 || std::isnan(numerator)) {
            throw FloatingPointError::InvalidOperation();
        }
        throw FloatingPointError::DivisionByZero();
    }
    return CheckedResult(numerator / denominator);
}

Extended NaturalLog(Extended x) {
    // The pole at zero counts as a division by zero, unlike a negative argument.
    if (x == 0) {
        throw FloatingPointError::DivisionByZero();
    }
    if (x < 0 || std::isnan(x)) {
        throw FloatingPointError::InvalidOperation();
    }
    return std::log(x);
}

Extended SquareRoot(Extended x) {
    if (x < 0 || std::isnan(x)) {
        throw FloatingPointError::InvalidOperation();
    }
    return std::sqrt(x);
}

Extended Exponential(Extended x) {
    return CheckedResult(std::exp(x));
}

}  // namespace kurvo
