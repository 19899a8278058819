// The output folders a run has made itself, so that those left empty (their files failed or
// were dropped after a file that ended the run) can be taken away when the run ends.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace pixmora {

class MadeFolders {
public:
    // EnsureFolder, noting each folder this call creates. Safe from several threads: of two
    // files that want one folder, only the one whose call made it notes it.
    void Ensure(const std::string& folder);

    // Removes the noted folders that are empty, deepest first, and forgets them all. Only
    // when no file is being written into them: a folder holding anything stays.
    void RemoveEmpty();

private:
    std::mutex mutex_;
    std::vector<std::string> made_;
};

}  // namespace pixmora
