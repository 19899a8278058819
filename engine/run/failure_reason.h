// Why a listed file was not written, as facts rather than words: the kind of failure and
// what it names (the system's error number, libjpeg's message, the sizes), so that each
// program can word it as its users expect.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace pixmora {

enum class FailureKind {
    None,
    CannotOpen,      // the source cannot be opened or read: error_number
    NotRegularFile,  // the source is a folder, a device or a pipe
    NotJpeg,         // the source does not start like a JPEG file
    DamagedData,     // the source is damaged: message
    OverBudget,      // decoding needs more than the run's memory budget: needed, budget
    OutOfMemory,     // the picture cannot be allocated
    NoPixels,        // the target has no pixels at ratio (0: the source has none)
    OverJpegLimit,   // a side of the target, width x height, is over what JPEG can hold
    OwnSource,       // the output is the source file itself
    ReadOnlyOutput,  // an existing read-only file is at path
    OutputFolder,    // a folder is at path: the writer refuses it
    CannotWrite,     // the output at path cannot be created or written: error_number
    CannotEncode,    // the encoder refused the picture: message
    OverSizeLimit,   // the encoding is over size_limit bytes even at quality 1
    Other,           // anything else: message
};

struct FailureReason {
    FailureKind kind = FailureKind::None;
    int error_number = 0;
    std::string path;
    std::string message;
    uint64_t needed = 0;
    uint64_t budget = 0;
    int32_t ratio = 0;
    int32_t width = 0;  // the target refused for OverJpegLimit
    int32_t height = 0;
    uint64_t size_limit = 0;
};

// The plain words for a reason, as pixmora-batch prints them after a file's path and the
// window's boxes give them under the file's name: "cannot open: No such file or
// directory", "not a JPEG file", "no pixels at 1 %", ...
std::string FailureReasonText(const FailureReason& reason);

// A memory need in MiB rounded up, and a budget rounded down, so that the one always reads
// larger than the other.
std::string NeedMebibytes(uint64_t bytes);
std::string BudgetMebibytes(uint64_t bytes);

// A size in bytes in the largest unit that says it exactly: "300 KiB", "2 MiB", "1000
// bytes".
std::string ByteSizeText(uint64_t bytes);

// Where in a file's way through the run a failure came: reading and decoding the source,
// or encoding and writing the output.
enum class FailureStage { Load, Save };

// The reason of a failure caught at stage; output is the path being written.
FailureReason FailureReasonOf(const std::exception& failure, FailureStage stage,
                              const std::string& output);

}  // namespace pixmora
