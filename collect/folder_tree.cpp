// Walking a folder tree for its JPEG files.
#include "collect/folder_tree.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

#include "collect/directory_search.h"

namespace pixmora {

namespace {

// Other marks a link to a folder: it is neither walked nor listed.
enum class EntryKind { Folder, File, Other };

// A folder is a folder only as itself: a link to one counts as none of both, so no link is
// walked and none is listed as a file.
EntryKind KindOf(const std::string& path, unsigned char type) {
    // When readdir gives DT_DIR or DT_REG, no system call is needed.
    if (type == DT_DIR) return EntryKind::Folder;
    if (type == DT_REG) return EntryKind::File;
    struct stat link_info {};
    if (type == DT_UNKNOWN) {
        // An entry lstat cannot read counts as a file. The caller lists it only when its name
        // matches "*.jpg".
        if (lstat(path.c_str(), &link_info) != 0) return EntryKind::File;
        if (S_ISDIR(link_info.st_mode)) return EntryKind::Folder;
        if (!S_ISLNK(link_info.st_mode)) return EntryKind::File;
    } else if (type != DT_LNK) {
        return EntryKind::File;
    }
    struct stat target {};
    // stat follows the link: a link to a folder is Other. A link to anything else, or a link whose
    // target stat cannot read, counts as a file.
    if (stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) return EntryKind::Other;
    return EntryKind::File;  // a dangling link fails when the run reads it, as in a scan
}

// Closes the folder when the walk leaves it, thrown out or not.
struct FolderStream {
    explicit FolderStream(const std::string& path) : dir(opendir(path.c_str())) {}
    ~FolderStream() {
        if (dir != nullptr) closedir(dir);
    }
    FolderStream(const FolderStream&) = delete;
    FolderStream& operator=(const FolderStream&) = delete;
    DIR* dir;
};

bool IsInside(const std::string& folder, const std::string& path) {
    if (path == folder) return true;
    // The trailing '/' keeps "/a/bc" from counting as inside "/a/b".
    const std::string prefix = folder.back() == '/' ? folder : folder + '/';
    return path.compare(0, prefix.size(), prefix) == 0;
}

std::string Resolved(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    // weakly_canonical resolves links through the part of the path that exists. On error, only
    // ".", ".." and repeated separators are tidied lexically.
    return ec ? std::filesystem::path(path).lexically_normal().string() : resolved.string();
}

}  // namespace

std::vector<RefusedName> AddFolderTree(std::vector<TListe_File>& files, const std::string& folder,
                                       const std::string& skipped_top) {
    std::vector<RefusedName> unreadable;
    // Forcing a trailing '/' lets root + tree + name be plain concatenations, since every tree
    // also ends in '/'.
    const std::string root = folder.empty() || folder.back() != '/' ? folder + '/' : folder;
    // The sub paths still to walk, the next one last.
    std::vector<std::string> pending{std::string()};
    std::vector<std::string> names;
    std::vector<std::string> folders;
    while (!pending.empty()) {
        const std::string tree = std::move(pending.back());
        pending.pop_back();
        const std::string path = root + tree;
        FolderStream stream(path);
        if (stream.dir == nullptr) {
            unreadable.push_back({path, std::error_code(errno, std::generic_category())});
            continue;
        }
        names.clear();
        folders.clear();
        for (;;) {
            // errno is cleared so that a null entry with errno still 0 means the folder's end, not
            // a read error.
            errno = 0;
            const dirent* entry = readdir(stream.dir);
            if (entry == nullptr) {
                if (errno != 0)
                    unreadable.push_back({path, std::error_code(errno, std::generic_category())});
                break;
            }
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            const bool jpeg = MatchesSearchPattern(name, "*.jpg");
            // A name that does not match is kept only if it may be a folder. DT_UNKNOWN needs
            // KindOf's lstat to tell.
            if (!jpeg && entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) continue;
            switch (KindOf(path + name, entry->d_type)) {
                case EntryKind::Folder:
                    // skipped_top is compared only in the walked folder itself (tree empty), so a
                    // deeper folder with that name is still walked.
                    if (!(tree.empty() && !skipped_top.empty() && name == skipped_top))
                        folders.push_back(name);
                    break;
                case EntryKind::File:
                    if (jpeg) names.push_back(name);
                    break;
                case EntryKind::Other:
                    break;
            }
        }
        std::sort(names.begin(), names.end());
        for (std::string& name : names) {
            TListe_File file;
            file.FullName = path + name;
            file.TreePath = tree;
            files.push_back(std::move(file));
        }
        std::sort(folders.begin(), folders.end());
        // Pushing in reverse puts the smallest name last, so it is popped next. For "a" and "b",
        // "b/" is pushed first and "a/" is walked first, depth-first.
        for (auto it = folders.rbegin(); it != folders.rend(); ++it)
            pending.push_back(tree + *it + '/');
    }
    return unreadable;
}

TreeOutputPlace PlaceOfTreeOutput(const std::string& walked, const std::string& output_root) {
    const std::string folder = Resolved(walked);
    const std::string output = Resolved(output_root);
    if (!IsInside(folder, output)) return TreeOutputPlace::Outside;
    const std::string name = std::filesystem::path(folder).filename().string();
    // For walked "/p/photos", own is "/p/photos/photos". When the resolved output equals it, the
    // result is OwnNameFolder. An empty name, as for "/", falls to Inside.
    const std::string own = (std::filesystem::path(folder) / name).string();
    return !name.empty() && output == own ? TreeOutputPlace::OwnNameFolder
                                          : TreeOutputPlace::Inside;
}

}  // namespace pixmora
