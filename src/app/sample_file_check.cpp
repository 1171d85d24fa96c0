/*
 * Drives the load and calculate commands against a window object that collects their messages, and
 * condenses the outcome into one SampleCheck. Calculation runs only when loading left no message,
 * because a refusal arrives as a message while a failure arrives as an exception.
 */
#include "app/sample_file_check.h"

#include <exception>

#include "app/given_file.h"
#include "app/headless_window.h"
#include "core/calculate_command.h"
#include "core/floating_point_error.h"
#include "io/load_command.h"

namespace kurvo {

SampleCheck CheckSampleFile(const std::string& file, const std::string& identification,
                            const std::function<void(const AnalysisState&)>& plot) {
    SampleCheck check;
    check.file = file;
    check.record.identification = identification;
    AnalysisState state;
    HeadlessWindow window(identification, plot);
    try {
        GivenFile dialogs(file);
        DownloadClick(state, window, dialogs);
        if (window.Messages().empty()) {
            CalculateClick(state, window, check.record);
        }
        // Covers both commands, since a load refusal skips calculation and lands here too.
        if (!window.Messages().empty()) {
            check.status = CheckStatus::Refused;
            check.message = MessageLine(window.Messages().front());
        }
    } catch (const std::exception& failure) {
        check.status = CheckStatus::Failed;
        check.message = MessageLine(ErrorBoxText(failure.what()));
    }
    return check;
}

}  // namespace kurvo
