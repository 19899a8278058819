// One listed file through a run, on a worker thread: loaded, its share of the run's memory
// taken, resized by the ratio and written whole under no name yet, never over its own
// source. The run commits the output once every earlier file of the list is done.
#pragma once

#include <functional>

#include "engine/codec/jpeg_image.h"
#include "engine/core/pixel_buffer.h"
#include "engine/files/output_folders.h"
#include "engine/memory/memory_pool.h"
#include "engine/run/file_result.h"
#include "engine/run/run_control.h"
#include "engine/run/worker_memory.h"

namespace pixmora {

// Never throws: every failure is in the result. kept is the worker's own memory, reused
// from file to file and counted in memory. The output folder is made through folders when
// given (swept of abandoned temporaries once), so that the run can take it back if the file
// is never committed. With a picture box in the settings, the file's picture for it is made
// when picture_wanted says so (always when it is empty) and for a file that cannot be
// written.
FileResult ResizeListedFile(const FileJob& job, WorkerMemory& kept, MemoryPool& memory,
                            RunControl& control, OutputFolders* folders = nullptr,
                            const std::function<bool()>& picture_wanted = {});

}  // namespace pixmora
