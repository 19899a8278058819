// The failure texts of pixmora-batch.
#include "cli/failure_text.h"

#include <cstring>

namespace pixmora {

// Maps each failure kind to the dry run's wording. CannotOpen turns error_number into the system's
// text through strerror, and OverBudget shows both needed and budget in mebibytes.
std::string DryRunFailureText(const FailureReason& reason) {
    switch (reason.kind) {
        case FailureKind::CannotOpen:
            return "cannot read: " + std::string(std::strerror(reason.error_number));
        case FailureKind::NotRegularFile:
            return "cannot read: not a regular file";
        case FailureKind::NotJpeg:
            return "not a JPEG";
        case FailureKind::OverBudget:
            return "refused: needs " + NeedMebibytes(reason.needed) + " MiB, over the budget of " +
                   BudgetMebibytes(reason.budget) + " MiB";
        case FailureKind::OutOfMemory:
        // These three kinds keep the run's own reason text and only gain the "refused: " prefix.
        case FailureKind::NoPixels:
        case FailureKind::OwnSource:
            return "refused: " + FailureReasonText(reason);
        case FailureKind::ReadOnlyOutput:
            return "refused: read-only output";
        case FailureKind::OutputFolder:
            return "refused: the output is a folder";
        default:
            // The rest reads as in a run.
            return FailureReasonText(reason);
    }
}

}  // namespace pixmora
