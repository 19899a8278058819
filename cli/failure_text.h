// pixmora-batch's words for why a file would not be written, after its output path in the
// dry run's report (a run's failure line uses FailureReasonText).
#pragma once

#include <string>

#include "engine/run/failure_reason.h"

namespace pixmora {

// The dry run's words for a file the run would not write, or would stop at: "cannot read:
// ...", "not a JPEG", "refused: no pixels at 1 %", ...
std::string DryRunFailureText(const FailureReason& reason);

}  // namespace pixmora
