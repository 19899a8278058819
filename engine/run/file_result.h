// One listed file as a run hands it to a worker, and what the worker makes of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/pixel_buffer.h"
#include "engine/files/atomic_file_writer.h"
#include "engine/files/file_entry.h"
#include "engine/resample/resample_filter.h"
#include "engine/run/failure_reason.h"
#include "engine/run/file_plan.h"
#include "engine/run/file_settings.h"

namespace pixmora {

struct FileJob {
    int32_t index = 0;
    TListe_File entry;  // names derived
    FileSettings settings;
    FilePlan plan;  // its output folder and path, worked out when the file is started
};

enum class FileOutcome {
    Saved,       // the output is written (committed)
    SaveFailed,  // the output could not be written, would have replaced the source or is
                 // too large for JPEG
    NoPixels,    // the target has no pixels at the ratio: nothing is written
    LoadFailed,  // the file could not be read, decoded or resized: the run ends here
};

struct FileResult {
    FileOutcome outcome = FileOutcome::LoadFailed;
    int32_t source_width = 0;
    int32_t source_height = 0;
    int32_t target_width = 0;
    int32_t target_height = 0;
    // Whether the figures above are known (the header was read).
    bool measured = false;
    // The file's size as loaded, and its copy's as written (0 until it is): the window shows
    // them without asking the file system again.
    int64_t source_bytes = 0;
    int64_t output_bytes = 0;
    // The output path, once composed.
    std::string output;
    // Why the file was not written (also for NoPixels).
    FailureReason failure;
    // libjpeg's warnings while the file was decoded (damaged data: a file cut short, a
    // corrupt segment), and the first one's text; the output is written all the same.
    int warnings = 0;
    std::string warning;
    // What was left out of the carried metadata to take its location out (see
    // TJPEGImage::MetadataNotes); the output is written all the same.
    std::vector<std::string> metadata_notes;
    // The file's picture fitted into the box, when a box was given.
    TPixelBuffer shown;
    // The settings were to be recorded on the output and the file system refused the record.
    bool unrecorded = false;
    // The output written whole, waiting to take its name.
    TPendingFile pending;
};

}  // namespace pixmora
