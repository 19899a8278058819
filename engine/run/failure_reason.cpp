// From the engine's exceptions to the reasons of a failure.
#include "engine/run/failure_reason.h"

#include <cerrno>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

#include "engine/codec/jpeg_error_manager.h"
#include "engine/codec/jpeg_errors.h"
#include "engine/core/errors.h"
#include "engine/run/file_plan.h"

namespace pixmora {

namespace {

FailureReason Reason(FailureKind kind) {
    FailureReason reason;
    reason.kind = kind;
    return reason;
}

// A std::uint64_t constant holding 1048576 bytes, the divisor shared by NeedMebibytes and
// BudgetMebibytes.
constexpr uint64_t kMebibyte = 1 << 20;

std::string SystemText(int error_number) { return std::strerror(error_number); }

// For a 70000 x 500 target this gives "refused: 70000 x 500 is over the 65500-pixel limit of
// JPEG".
std::string OverJpegLimitText(const FailureReason& reason) {
    return "refused: " + std::to_string(reason.width) + " x " + std::to_string(reason.height) +
           " is over the " + std::to_string(kJpegMaxDimension) + "-pixel limit of JPEG";
}

// A ratio of 0 marks a fitted box (PlanTarget records it so), where only a source without pixels
// yields none; otherwise the ratio is named, as in "no pixels at 1 %".
std::string NoPixelsText(const FailureReason& reason) {
    if (reason.ratio == 0) return "no pixels in the source";
    return "no pixels at " + std::to_string(reason.ratio) + " %";
}

// Takes the failure's own message when it has one, else libjpeg's text for its code, else what(),
// so an empty lookup never leaves the reason wordless.
std::string MessageOf(const EJPEG& failure) {
    if (!failure.Message().empty()) return failure.Message();
    const std::string text = JPEGMessageText(failure.Code());
    return text.empty() ? failure.what() : text;
}

}  // namespace

// The casts are tried in turn and the first match wins; anything unmatched becomes Other with
// what() as its message, and output is kept only for CannotWrite.
FailureReason FailureReasonOf(const std::exception& failure, FailureStage stage,
                              const std::string& output) {
    // The most derived types first.
    if (const auto* over = dynamic_cast<const EMemoryBudgetExceeded*>(&failure)) {
        FailureReason reason = Reason(FailureKind::OverBudget);
        reason.needed = over->Needed();
        reason.budget = over->Budget();
        return reason;
    }
    if (dynamic_cast<const EOutOfMemory*>(&failure)) return Reason(FailureKind::OutOfMemory);
    if (const auto* over = dynamic_cast<const ESizeLimitExceeded*>(&failure)) {
        FailureReason reason = Reason(FailureKind::OverSizeLimit);
        reason.size_limit = over->Limit();
        return reason;
    }
    if (dynamic_cast<const ENotRegularFile*>(&failure)) return Reason(FailureKind::NotRegularFile);
    if (const auto* open = dynamic_cast<const EFOpenError*>(&failure)) {
        FailureReason reason = Reason(FailureKind::CannotOpen);
        reason.error_number = open->ErrorNumber();
        return reason;
    }
    if (const auto* create = dynamic_cast<const EFCreateError*>(&failure)) {
        FailureReason reason = Reason(FailureKind::CannotWrite);
        reason.error_number = create->ErrorNumber();
        reason.path = output;
        return reason;
    }
    if (dynamic_cast<const EDamagedData*>(&failure)) {
        FailureReason reason = Reason(FailureKind::DamagedData);
        reason.message = failure.what();
        return reason;
    }
    // At load, JERR_NO_SOI means the file does not begin like a JPEG and becomes NotJpeg; any
    // other libjpeg code is DamagedData at load and CannotEncode at save.
    if (const auto* jpeg = dynamic_cast<const EJPEG*>(&failure)) {
        if (stage == FailureStage::Load && jpeg->Code() == JERR_NO_SOI)
            return Reason(FailureKind::NotJpeg);
        FailureReason reason = Reason(stage == FailureStage::Load ? FailureKind::DamagedData
                                                                  : FailureKind::CannotEncode);
        reason.message = MessageOf(*jpeg);
        return reason;
    }
    FailureReason reason = Reason(FailureKind::Other);
    reason.message = failure.what();
    return reason;
}

// Rounds up: 1048577 bytes gives 1 + 1 = 2 MiB, while BudgetMebibytes below rounds the same bytes
// down to 1, so a need just over a budget never reads equal to it.
std::string NeedMebibytes(uint64_t bytes) {
    return std::to_string(bytes / kMebibyte + (bytes % kMebibyte != 0 ? 1 : 0));
}

std::string BudgetMebibytes(uint64_t bytes) { return std::to_string(bytes / kMebibyte); }

// Divides by 1024 while the division is exact, stopping at TiB: 307200 gives 300 KiB, 1000 and
// 1536 stay in bytes, and 2^50 gives 1024 TiB since no larger unit exists.
std::string ByteSizeText(uint64_t bytes) {
    static const char* const kUnits[] = {"KiB", "MiB", "GiB", "TiB"};
    if (bytes == 0) return "0 bytes";
    int unit = -1;
    while (unit < 3 && bytes % 1024 == 0) {
        bytes /= 1024;
        ++unit;
    }
    if (unit < 0) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    return std::to_string(bytes) + " " + kUnits[unit];
}

// None and Other leave the switch and fall back to the message, or to "failed" when it is empty.
std::string FailureReasonText(const FailureReason& reason) {
    switch (reason.kind) {
        case FailureKind::CannotOpen:
            return "cannot open: " + SystemText(reason.error_number);
        case FailureKind::NotRegularFile:
            return "not a regular file";
        case FailureKind::NotJpeg:
            return "not a JPEG file";
        case FailureKind::DamagedData:
            return "damaged data: " + reason.message;
        case FailureKind::OverBudget:
            return "needs " + NeedMebibytes(reason.needed) + " MiB, over the memory budget of " +
                   BudgetMebibytes(reason.budget) + " MiB (--max-memory)";
        case FailureKind::OutOfMemory:
            return "not enough memory";
        case FailureKind::NoPixels:
            return NoPixelsText(reason);
        case FailureKind::OverJpegLimit:
            return OverJpegLimitText(reason);
        case FailureKind::OwnSource:
            return "the output is the source itself";
        case FailureKind::ReadOnlyOutput:
            return "read-only output " + reason.path;
        case FailureKind::OutputFolder:
            // Said as the writer says it when it meets the folder.
            return "cannot write " + reason.path + ": " + SystemText(EISDIR);
        case FailureKind::CannotWrite:
            return "cannot write " + reason.path + ": " + SystemText(reason.error_number);
        case FailureKind::CannotEncode:
            return "cannot encode: " + reason.message;
        case FailureKind::OverSizeLimit:
            return "does not fit in " + ByteSizeText(reason.size_limit) + " even at quality 1";
        case FailureKind::None:
        case FailureKind::Other:
            break;
    }
    return reason.message.empty() ? "failed" : reason.message;
}

}  // namespace pixmora
