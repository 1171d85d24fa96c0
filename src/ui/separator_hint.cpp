/*
 * Chooses the tip by the separator alone. Comma and point each have a fixed text, which also says
 * that the other one's key types the separator in use.
 */
#include "ui/separator_hint.h"

namespace kurvo {

QString SeparatorHint(char separator) {
    switch (separator) {
        case ',':
            return QStringLiteral(
                "Десяткові дроби пишуться через кому: 24,86.\n"
                "Клавіша крапки теж ставить кому.");
        case '.':
            return QStringLiteral(
                "Десяткові дроби пишуться через крапку: 24.86.\n"
                "Клавіша коми теж ставить крапку.");
        default:
            return QStringLiteral("Десяткові дроби пишуться через «%1»: 24%186.")
                .arg(QLatin1Char(separator));
    }
}

}  // namespace kurvo
