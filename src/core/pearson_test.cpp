#include "core/pearson_test.h"

#include "core/chi_square_table.h"
#include "core/decimal_separator.h"
#include "core/number_rules.h"

namespace kurvo {
namespace {

constexpr int kEstimatedParameters = 3;
constexpr const char* kAccepted = "приймається.";
constexpr const char* kRejected = "відкидається.";

}  // namespace

void TestAgreement(const AnalysisState& state, AnalysisWindow& window) {
    const char separator = DecimalSeparator();
    // An interval the normal law gives no chance at all, yet observed, rejects the law outright.
    bool impossible = false;
    double sum = 0;
    for (std::size_t j = 0; j < state.TheoreticalFrequencies.size(); ++j) {
        const Extended expected = state.TheoreticalFrequencies[j];
        const Extended observed = state.Frequencies[j];
        if (expected == 0) {
            impossible = impossible || observed > 0;
            continue;
        }
        const Extended difference = observed - expected;
        sum = StoreDouble(sum + Divide(difference * difference, expected));
    }
    const double chiSquare = RoundToHundredths(sum);

    const int degrees = state.IntervalCount - kEstimatedParameters;
    window.SetFieldText(ResultField::Edit16, FormatGeneral(degrees, separator));
    const double critical = ChiSquareCriticalValue(degrees);

    const char* sign = "<";
    const char* word = kAccepted;
    if (impossible || critical < chiSquare) {
        sign = ">";
        word = kRejected;
    } else if (critical == chiSquare) {
        sign = "=";
    }
    window.SetFieldText(ResultField::Edit14,
                        impossible ? "∞" : FormatFixed(chiSquare, 4, 2, separator));
    window.SetFieldText(ResultField::Edit15, FormatFixed(critical, 4, 2, separator));
    window.DrawTestPanelText(kRelationSignPosition.x, kRelationSignPosition.y, sign);
    window.DrawTestPanelText(kVerdictWordPosition.x, kVerdictWordPosition.y, word);
}

}  // namespace kurvo
