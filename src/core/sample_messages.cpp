#include "core/sample_messages.h"

#include "core/number_rules.h"

namespace kurvo {

std::string EmptyCellMessage(int rowNumber) {
    return "\r\n             Комірка #" + WholeNumberText(rowNumber) + " не заповнена!";
}

}  // namespace kurvo
