// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/sample_sizes.h"

#include <algorithm>

namespace kurvo {

// Index 2 gives 20 + 5 * 2 = 30. The clamp makes -1 give 20 and 9 give 50.
int SampleSizeAt(int index) {
    return kSmallestSampleSize + kSampleSizeStep * std::clamp(index, 0, kSampleSizeCount - 1);
}

// Testing divisibility by the step is enough only because the smallest size is itself a multiple
// of it.
bool IsSampleSize(long long count) {
    return count >= kSmallestSampleSize && count <= kLargestSampleSize &&
           count % kSampleSizeStep == 0;
}

// Undoes SampleSizeAt for valid sizes: 35 gives 3. The division truncates and nothing is checked,
// so 37 gives 3 as well; test with IsSampleSize first.
int SampleSizeIndex(int size) {
    return (size - kSmallestSampleSize) / kSampleSizeStep;
}

}  // namespace kurvo
