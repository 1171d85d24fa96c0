#include "core/painted_verdict.h"

#include "core/pearson_test.h"

namespace kurvo {

void PaintedVerdict::Record(int x, int y, const std::string& text) {
    if (x == kRelationSignAt.x && y == kRelationSignAt.y) {
        relationSign = text;
    } else if (x == kVerdictWordAt.x && y == kVerdictWordAt.y) {
        word = text;
    }
}

}  // namespace kurvo
