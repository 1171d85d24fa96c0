// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sample sizes the program works with: 20 to 50 values in steps of five.

namespace kurvo {

inline constexpr int kSmallestSampleSize = 20;
inline constexpr int kLargestSampleSize = 50;
inline constexpr int kSampleSizeStep = 5;
inline constexpr int kSampleSizeCount =
    (kLargestSampleSize - kSmallestSampleSize) / kSampleSizeStep + 1;

// The size at a position of the size list; positions outside the list give its nearest end.
int SampleSizeAt(int index);
// Whether a count of values is one of the sample sizes.
bool IsSampleSize(long long count);
// The position of a sample size in the size list.
int SampleSizeIndex(int size);

}  // namespace kurvo
