// A run's output folders, shared by its workers: each made when a file needs it (noting
// those this run made, so that those left empty, their files failed or dropped after a file
// that ended the run, are taken away when it ends) and cleared once, by the first file
// written there, of the hidden temporaries that killed writers left, whatever the list held.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace pixmora {

class OutputFolders {
public:
    // EnsureFolder, noting each folder this call creates, then the sweep of abandoned
    // temporaries unless this run has swept the folder already. Safe from several threads:
    // of two files that want one folder, only the one whose call made it notes it.
    void Ensure(const std::string& folder);

    // Removes the noted folders that are empty, deepest first, and forgets them all. Only
    // when no file is being written into them: a folder holding anything stays.
    void RemoveEmpty();

private:
    void SweepOnce(const std::string& folder);

    std::mutex mutex_;
    std::vector<std::string> made_;
    std::set<std::string> swept_;
};

}  // namespace pixmora
