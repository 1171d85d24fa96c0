// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart's fixed texts: those shown at start and those the coordinate switch sets.
// The two sets differ in spelling (' or `, "згладжена" or "зглаждена") and are kept so letter
// for letter: students compare the window with the exercise's pictures of both states.

#include "core/translated_text.h"

namespace kurvo {

inline constexpr CatalogueText kChartTitle =
    KURVO_TEXT("ChartTexts", "Графіки розподілу випадкової величини за нормальним законом");
inline constexpr CatalogueText kBottomAxisTitle = KURVO_TEXT("ChartTexts", "Розмір xі, мм");

// Until the first switch (an apostrophe after Pu, "згладжена").
inline constexpr CatalogueText kStartLeftAxisTitle =
    KURVO_TEXT("ChartTexts", "Ймовірність Pu,Pu',P");
inline constexpr CatalogueText kStartSeries4Title =
    KURVO_TEXT("ChartTexts", "Pu'(x)-експериментальна згладжена");

// Set by the coordinate switch (a backtick after Pu and mu, "зглаждена").
inline constexpr CatalogueText kProbabilityLeftAxisTitle =
    KURVO_TEXT("ChartTexts", "Ймовірність Pu,Pu`,P");
inline constexpr CatalogueText kProbabilitySeries1Title =
    KURVO_TEXT("ChartTexts", "Pu(x) - експериментальна");
inline constexpr CatalogueText kProbabilitySeries4Title =
    KURVO_TEXT("ChartTexts", "Pu`(x)-експериментальна зглаждена");
inline constexpr CatalogueText kSeries3Title = KURVO_TEXT("ChartTexts", "P(x) - теоретична");
inline constexpr CatalogueText kFrequencyLeftAxisTitle = KURVO_TEXT("ChartTexts", "Частота mu,mu`");
inline constexpr CatalogueText kFrequencySeries1Title =
    KURVO_TEXT("ChartTexts", "mu(x) - експериментальна");
inline constexpr CatalogueText kFrequencySeries4Title =
    KURVO_TEXT("ChartTexts", "mu`(x) - експериментальна зглаждена");

}  // namespace kurvo
