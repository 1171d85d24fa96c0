// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart's fixed texts: those shown at start and those the coordinate switch sets.
// The two sets differ in spelling (' or `, "згладжена" or "зглаждена") and are kept so letter
// for letter: students compare the window with the exercise's pictures of both states.

namespace kurvo {

inline constexpr const char* kChartTitle =
    "Графіки розподілу випадкової величини за нормальним законом";
inline constexpr const char* kBottomAxisTitle = "Розмір xі, мм";

// Until the first switch (an apostrophe after Pu, "згладжена").
inline constexpr const char* kStartLeftAxisTitle = "Ймовірність Pu,Pu',P";
inline constexpr const char* kStartSeries4Title = "Pu'(x)-експериментальна згладжена";

// Set by the coordinate switch (a backtick after Pu and mu, "зглаждена").
inline constexpr const char* kProbabilityLeftAxisTitle = "Ймовірність Pu,Pu`,P";
inline constexpr const char* kProbabilitySeries1Title = "Pu(x) - експериментальна";
inline constexpr const char* kProbabilitySeries4Title = "Pu`(x)-експериментальна зглаждена";
inline constexpr const char* kSeries3Title = "P(x) - теоретична";
inline constexpr const char* kFrequencyLeftAxisTitle = "Частота mu,mu`";
inline constexpr const char* kFrequencySeries1Title = "mu(x) - експериментальна";
inline constexpr const char* kFrequencySeries4Title = "mu`(x) - експериментальна зглаждена";

}  // namespace kurvo
