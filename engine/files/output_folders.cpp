// A run's output folders: made, swept once, and taken back when left empty.
#include "engine/files/output_folders.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/files/atomic_file_writer.h"
#include "engine/files/file_entry.h"

namespace pixmora {

void OutputFolders::Ensure(const std::string& folder) {
    FolderOps ops = FolderOps::Native();
    ops.create_folder = [this](const std::string& path) {
        std::error_code ec;
        // False without an error when the folder was there already: made by someone else.
        const bool made = std::filesystem::create_directory(path, ec);
        if (made) {
            const std::lock_guard<std::mutex> lock(mutex_);
            made_.push_back(path);
        }
        return !ec;
    };
    EnsureFolder(folder, PathStyle::Native(), ops);
    SweepOnce(folder);
}

void OutputFolders::SweepOnce(const std::string& folder) {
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

void OutputFolders::RemoveEmpty() {
    std::vector<std::string> made;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        made.swap(made_);
    }
    // A parent is made before its children and is longer than none of them.
    std::stable_sort(made.begin(), made.end(), [](const std::string& a, const std::string& b) {
        return a.size() > b.size();
    });
    // rmdir takes only an empty folder: one that holds a file, or anything put there
    // meanwhile, stays.
    for (const std::string& folder : made) ::rmdir(folder.c_str());
}

}  // namespace pixmora
