// Folder scans, drops and the list rebuild.
#include "collect/file_list.h"

#include <filesystem>
#include <system_error>

#include "collect/directory_search.h"

namespace pixmora {

// The separator is added first so that folder + entry.name forms a path. An entry is skipped only
// when its attributes equal kAttrDirectory exactly.
void AddFilesFromFolder(std::vector<TListe_File>& files, std::string folder,
                        const std::string& extension, const PathStyle& style) {
    folder = WithTrailingSeparator(std::move(folder), style);
    for (const SearchEntry& entry : SearchFolder(folder, "*." + extension)) {
        if (entry.attributes == kAttrDirectory) continue;
        TListe_File file;
        file.FullName = folder + entry.name;
        files.push_back(std::move(file));
    }
}

void AddDroppedFolder(std::vector<TListe_File>& files, std::string folder, const PathStyle& style) {
    folder = WithTrailingSeparator(std::move(folder), style);
    // A folder whose "*.*" search finds nothing adds nothing, and its sub folders are not
    // searched.
    const std::vector<SearchEntry> entries = SearchFolder(folder, "*.*");
    if (entries.empty()) return;
    AddFilesFromFolder(files, folder, "jpg", style);
    for (const SearchEntry& entry : entries) {
        // Only one level of sub folders is collected, each with the same exact attribute test, and
        // "." and ".." are skipped.
        if (entry.attributes == kAttrDirectory && entry.name != "." && entry.name != "..") {
            AddFilesFromFolder(files, folder + entry.name, "jpg", style);
        }
    }
}

std::vector<RefusedName> AddDroppedNames(std::vector<TListe_File>& files,
                                         const std::vector<std::string>& names,
                                         const PathStyle& style) {
    std::vector<RefusedName> refused;
    for (const std::string& name : names) {
        std::error_code ec;
        const auto status = std::filesystem::status(name, ec);
        // This is checked before ec, so a name that does not exist is skipped rather than refused,
        // whatever ec holds.
        if (status.type() == std::filesystem::file_type::not_found) continue;
        if (ec) {
            refused.push_back({name, ec});
        } else if (std::filesystem::is_directory(status)) {
            AddDroppedFolder(files, name, style);
        } else {
            // Anything that is not a folder is listed as dropped, whatever its type.
            TListe_File file;
            file.FullName = name;
            files.push_back(std::move(file));
        }
    }
    return refused;
}

namespace {

// A name as a message box line shows it: a long one keeps its start and its end around "…",
// cut between UTF-8 characters.
std::string ShownName(const std::string& name) {
    constexpr std::size_t kHead = 40;
    constexpr std::size_t kTail = 59;
    // Names of up to 100 bytes stay whole. A 150-byte name keeps bytes 0 to 39, then "…", then its
    // last 59 bytes, after both cuts move to character boundaries.
    if (name.size() <= kHead + 1 + kTail) return name;
    const auto continues = [&name](std::size_t at) {
        return (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80;
    };
    std::size_t head_end = kHead;
    while (head_end > 0 && continues(head_end)) --head_end;
    std::size_t tail_start = name.size() - kTail;
    while (tail_start < name.size() && continues(tail_start)) ++tail_start;
    return name.substr(0, head_end) + "\u2026" + name.substr(tail_start);
}

}  // namespace

std::string RefusedNamesText(const std::vector<RefusedName>& refused, const std::string& head) {
    std::string text = head;
    for (const RefusedName& entry : refused) {
        text += "\n" + ShownName(entry.name) + " : " + entry.reason.message();
    }
    return text;
}

std::string ListHeaderText(std::size_t count) {
    return "List of JPEG files : " + std::to_string(count) + " files found";
}

void RefreshFileList(std::vector<TListe_File>& files, FileListView& view, const PathStyle& style) {
    try {
        view.ClearItems();
        for (TListe_File& entry : files) {
            view.AddItem(entry.FullName, LineMark::kNotProcessed);
            DeriveEntryNames(entry, style);
        }
        view.SetFileCount(files.size());
        if (view.ItemCount() > 0) {
            view.SetDropHintVisible(false);
            // SelectItem runs no click handler, so ListClicked is called to preview the first
            // line. It may throw, and the catch below absorbs that.
            view.SelectItem(0);
            view.ListClicked();
        } else {
            view.SetDropHintVisible(true);
        }
    } catch (...) {
        // A preview that cannot show the first file leaves the rebuilt list as it is.
    }
}

}  // namespace pixmora
