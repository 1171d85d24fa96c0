#include "core/sample_messages.h"

namespace kurvo {

std::string EmptyCellMessage(int rowNumber) {
    return "\r\n             Комірка #" + std::to_string(rowNumber) + " не заповнена!";
}

}  // namespace kurvo
