// What pixmora-batch's run shows, on the thread that drives it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/run/failure_reason.h"

namespace pixmora {

class ParallelBatchView {
public:
    virtual ~ParallelBatchView() = default;

    // How many of the count files are done: at the start (none), and each time a file is
    // done.
    virtual void ShowProgress(int32_t processed, int32_t count) = 0;
    // A file not written (FullName), and why: a save that failed or was refused, a target
    // without pixels, or a failure that stops the run.
    virtual void ShowFileFailure(const std::string& path, const FailureReason& reason) = 0;
    // A file decoded with libjpeg's warnings (a file cut short, corrupt data): its output
    // is written all the same; message is libjpeg's first warning.
    virtual void ShowDamagedData(const std::string& path, const std::string& message) = 0;
    // Part of a file's metadata was left out of its copy to take its location out (note
    // says which and why); the output is written all the same.
    virtual void ShowMetadataNote(const std::string& path, const std::string& note) = 0;
    // A stop request was taken: the files in progress are being finished.
    virtual void ShowStopping() = 0;
    // A copy written without the record of its settings that was asked for (output: its
    // path), the file system keeping no extended attributes; a run that records none never
    // calls it.
    virtual void ShowUnrecorded(const std::string& output) { (void)output; }
};

}  // namespace pixmora
