// The output folders a run has cleared of the hidden temporaries that killed writers left
// there: each folder once, by the first file written into it, whatever the list held
// before. Shared by the run's workers.
#pragma once

#include <mutex>
#include <set>
#include <string>

namespace pixmora {

class OutputFolderSweep {
public:
    // Sweeps folder unless this run has swept it already. Never throws: a folder that
    // cannot be read is left as it is.
    void SweepOnce(const std::string& folder);

private:
    std::mutex mutex_;
    std::set<std::string> swept_;
};

}  // namespace pixmora
