/*
 * Picks the relation sign and the verdict word out of painted texts by exact position, ignoring
 * texts painted elsewhere.
 */
#include "core/painted_verdict.h"

#include "core/pearson_test.h"

namespace kurvo {

void PaintedVerdict::Record(int x, int y, const std::string& text) {
    if (x == kRelationSignPosition.x && y == kRelationSignPosition.y) {
        relationSign = text;
    } else if (x == kVerdictWordPosition.x && y == kVerdictWordPosition.y) {
        word = text;
    }
}

}  // namespace kurvo
