// Sweeping each output folder of a run once.
#include "engine/run/output_folder_sweep.h"

#include "engine/files/atomic_file_writer.h"

namespace pixmora {

void OutputFolderSweep::SweepOnce(const std::string& folder) {
    try {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!swept_.insert(folder).second) return;
        }
        // Outside the lock: a worker writing into another folder need not wait for it.
        RemoveAbandonedTemporaries(folder);
    } catch (const std::exception&) {
        // Out of memory for the name: the folder is swept by a later run.
    }
}

}  // namespace pixmora
