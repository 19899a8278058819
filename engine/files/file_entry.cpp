// Name derivation, output folder composition and folder creation for listed files.
#include "engine/files/file_entry.h"

#include <filesystem>
#include <system_error>

namespace pixmora {

std::string ExtractName(const std::string& path, bool keep_extension, const PathStyle& style) {
    try {
        const std::size_t last = LastDelimiter(path, style);
        std::string name = last == std::string::npos ? path : path.substr(last + 1);
        if (!keep_extension) {
            const std::size_t dot = name.rfind('.');
            if (dot != std::string::npos) name.resize(dot);
        }
        return name;
    } catch (...) {
        return {};
    }
}

namespace {

// The folder walked for a file of a tree, else the file's own folder.
std::string TreeRoot(const TListe_File& entry) {
    const std::string& path = entry.FilePath;
    const std::string& tree = entry.TreePath;
    if (tree.empty() || path.size() < tree.size() ||
        path.compare(path.size() - tree.size(), tree.size(), tree) != 0)
        return path;
    return path.substr(0, path.size() - tree.size());
}

}  // namespace

void DeriveEntryNames(TListe_File& entry, const PathStyle& style) {
    entry.FileName = ExtractName(entry.FullName, true, style);
    entry.BaseName = ExtractName(entry.FullName, false, style);
    entry.FilePath = DirectoryPart(entry.FullName, style);

    std::string folder = TreeRoot(entry);
    while (!folder.empty() && folder.back() == style.separator) folder.pop_back();
    const std::size_t last = folder.rfind(style.separator);
    entry.FolderName = last == std::string::npos ? folder : folder.substr(last + 1);
}

std::string ComposeOutputFolder(const TListe_File& entry, bool fixed_folder_mode,
                                const std::string& fixed_folder, const PathStyle& style,
                                const FolderOps& ops) {
    const bool use_fixed =
        fixed_folder_mode && !fixed_folder.empty() && ops.is_directory(fixed_folder);
    std::string text = use_fixed ? fixed_folder : TreeRoot(entry);
    text += style.separator;
    text += entry.FolderName;
    text += style.separator;
    text += entry.TreePath;
    return CollapseSeparators(text, style);
}

namespace {

// The folder resolved; "" when it cannot be.
std::string ResolvedFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, ec);
    return ec ? std::string() : resolved.string();
}

std::string IdentityIn(const std::string& folder, const std::string& output_path) {
    // The file's own name is kept: an output that is a link is replaced, not written through.
    if (folder.empty()) return output_path;
    return (std::filesystem::path(folder) / std::filesystem::path(output_path).filename()).string();
}

}  // namespace

std::string OutputIdentity(const std::string& output_path) {
    return IdentityIn(ResolvedFolder(std::filesystem::path(output_path).parent_path()),
                      output_path);
}

std::string OutputIdentities::Of(const std::string& output_path) {
    const std::filesystem::path folder = std::filesystem::path(output_path).parent_path();
    auto known = folders_.find(folder.string());
    if (known == folders_.end())
        known = folders_.emplace(folder.string(), ResolvedFolder(folder)).first;
    return IdentityIn(known->second, output_path);
}

namespace {

// True when the folder is there afterwards (or is a root that needs no creating).
bool EnsureFolderText(std::string text, const PathStyle& style, const FolderOps& ops) {
    if (!text.empty() && text.back() == style.separator) text.pop_back();
    if (text.size() < style.shortest_folder) return true;
    if (ops.is_directory(text)) return true;
    const std::string parent = DirectoryPart(text, style);
    if (parent == text) return true;
    if (!EnsureFolderText(parent, style, ops)) return false;
    return ops.create_folder(text);
}

}  // namespace

void EnsureFolder(const std::string& folder, const PathStyle& style, const FolderOps& ops) {
    try {
        EnsureFolderText(folder, style, ops);
    } catch (...) {
        // Nothing to report: the save into the folder fails and is reported instead.
    }
}

}  // namespace pixmora
