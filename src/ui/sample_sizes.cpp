/*
 * Maps a list index to its sample size, clamping strays.
 */
#include "ui/sample_sizes.h"

#include <algorithm>

namespace kurvo {

int SampleSizeAt(int index) {
    return kSmallestSampleSize + kSampleSizeStep * std::clamp(index, 0, kSampleSizeCount - 1);
}

}  // namespace kurvo
