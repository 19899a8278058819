// Collecting the command line's files and folders and running the batch over them.
#include "cli/batch_command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <sys/stat.h>

#include "cli/batch_options.h"
#include "cli/dry_run.h"
#include "cli/escaped_text.h"
#include "cli/name_list.h"
#include "cli/terminal_view.h"
#include "collect/file_list.h"
#include "collect/folder_tree.h"
#include "engine/files/file_entry.h"
#include "engine/run/copy_settings.h"
#include "engine/run/file_plan.h"
#include "engine/run/online_cores.h"
#include "engine/run/parallel_batch_run.h"
#include "update/app_identity.h"

namespace pixmora {

namespace {

namespace fs = std::filesystem;

constexpr char kProgram[] = "pixmora-batch";

std::string Quoted(const std::string& text) { return "'" + EscapeControlCharacters(text) + "'"; }

// The path as the list keeps it: absolute, without "." and ".." parts, so the folder name
// and the output folder are those of the real folder.
std::string ListedPath(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

// A folder walked with --tree and the sub folder its copies go to.
struct WalkedTree {
    std::string folder;
    std::string output_root;
};

// The listed files, in the order of the command line and then of each list.
class Collection {
public:
    Collection(std::istream& in, std::ostream& err, const BatchOptions& options)
        : in_(in), err_(err), options_(options) {}

    // Adds a path as a dropped name: a folder's JPEG files (with --tree, its whole tree), or
    // a file as it is. A path that cannot be looked at (missing, behind a folder this user
    // may not enter) is listed as a file all the same: the run fails to open it and reports
    // it as any unreadable file, in its place in the list. False when a tree's copies would
    // go inside a tree walked (told).
    bool AddPath(const std::string& path) {
        struct stat status {};
        const bool found = stat(path.c_str(), &status) == 0;
        if (found && S_ISDIR(status.st_mode)) {
            if (options_.tree) return AddTree(ListedPath(path));
            AddDroppedFolder(files_, ListedPath(path));
            return true;
        }
        // A missing "name/" is listed as "name", so that it keeps its own name.
        std::string file = path;
        if (!found && errno == ENOENT) {
            while (file.size() > 1 && file.back() == '/') file.pop_back();
        }
        TListe_File entry;
        entry.FullName = ListedPath(file);
        files_.push_back(entry);
        return true;
    }

    // Adds every path of a list file ("-": the standard input); false when it cannot be read.
    bool AddList(const std::string& list, char separator) {
        std::ifstream file;
        std::istream* stream = &in_;
        if (list != "-") {
            std::error_code ec;
            if (fs::is_directory(list, ec)) return Unreadable(list, EISDIR);
            errno = 0;
            file.open(list, std::ios::binary);
            if (!file) return Unreadable(list, errno);
            stream = &file;
        }
        errno = 0;
        const std::vector<std::string> names = ReadNameList(*stream, separator);
        if (stream->bad()) return Unreadable(list, errno);
        for (const std::string& name : names) {
            if (!AddPath(name)) return false;
        }
        return true;
    }

    std::vector<TListe_File>& Files() { return files_; }
    // Some folder of a walked tree could not be read (told).
    bool FolderUnreadable() const { return unreadable_; }

private:
    bool Unreadable(const std::string& list, int error_number) {
        err_ << kProgram << ": cannot read " << Quoted(list) << ": "
             << std::strerror(error_number != 0 ? error_number : EIO) << '\n';
        return false;
    }

    // Walks folder (as listed) after checking that no tree's copies go inside a walked
    // tree, where a later run would take them for sources, but for the folder's own sub
    // folder, which its walk leaves out.
    bool AddTree(const std::string& folder) {
        const std::string name = fs::path(folder).filename().string();
        const std::string base = options_.fixed_folder_mode ? options_.fixed_folder : folder;
        const WalkedTree tree{folder, (fs::path(base) / name).string()};
        const TreeOutputPlace own = PlaceOfTreeOutput(tree.folder, tree.output_root);
        if (own == TreeOutputPlace::Inside) return OutputInsideTree(tree, tree.folder);
        for (const WalkedTree& earlier : walked_) {
            if (PlaceOfTreeOutput(earlier.folder, tree.output_root) != TreeOutputPlace::Outside)
                return OutputInsideTree(tree, earlier.folder);
            if (PlaceOfTreeOutput(tree.folder, earlier.output_root) != TreeOutputPlace::Outside)
                return OutputInsideTree(earlier, tree.folder);
        }
        walked_.push_back(tree);
        const std::string skipped = own == TreeOutputPlace::OwnNameFolder ? name : std::string();
        for (const RefusedName& refused : AddFolderTree(files_, folder, skipped)) {
            err_ << kProgram << ": cannot read the folder " << Quoted(refused.name) << ": "
                 << refused.reason.message() << '\n';
            unreadable_ = true;
        }
        return true;
    }

    bool OutputInsideTree(const WalkedTree& tree, const std::string& walked) {
        err_ << kProgram << ": the copies of " << Quoted(tree.folder) << " would go to "
             << Quoted(tree.output_root) << ", inside the folder walked " << Quoted(walked)
             << ", where a later run would take them for photos; choose a --fixed-folder "
                "outside it\n";
        return false;
    }

    std::istream& in_;
    std::ostream& err_;
    const BatchOptions& options_;
    std::vector<TListe_File> files_;
    std::vector<WalkedTree> walked_;
    bool unreadable_ = false;
};

// Removes from files those whose copy is up to date (CopyUpToDate) and returns how many.
std::size_t LeaveOutUpToDate(std::vector<TListe_File>& files, const FileSettings& settings) {
    const std::string record = CopySettingsRecord(settings);
    const std::size_t count = files.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (CopyUpToDate(files[i].FullName, PlanFile(files[i], settings).output, record)) continue;
        if (kept != i) files[kept] = std::move(files[i]);
        ++kept;
    }
    files.resize(kept);
    return count - kept;
}

}  // namespace

ParallelBatchSettings RunSettingsOf(const BatchOptions& options) {
    ParallelBatchSettings settings;
    FileSettings& file = settings.file;
    file.ratio = options.ratio;
    file.fixed_folder_mode = options.fixed_folder_mode;
    file.fixed_folder = options.fixed_folder;
    file.fit_width = options.fit_width;
    file.fit_height = options.fit_height;
    file.quality = options.quality;
    file.filter = options.filter;
    file.keep_metadata = options.keep_metadata;
    file.strip_location = options.strip_location;
    file.subsampling = options.subsampling;
    file.max_size = options.max_size;
    file.record_settings = options.update;
    settings.jobs = options.jobs > 0 ? options.jobs : OnlineCores();
    settings.memory_budget = options.max_memory;
    return settings;
}

int RunBatchCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err, bool err_is_terminal, RunControl& control, FileGate* gate) {
    BatchOptions options;
    try {
        options = ParseBatchOptions(args);
        if (options.fixed_folder_mode) {
            std::error_code ec;
            if (!fs::is_directory(options.fixed_folder, ec)) {
                throw UsageError(Quoted(options.fixed_folder) + " is not a folder");
            }
        }
    } catch (const UsageError& e) {
        err << kProgram << ": " << e.what() << "\nTry '" << kProgram
            << " --help' for more information.\n";
        return kExitUsage;
    }
    if (options.help) {
        out << BatchUsage();
        return kExitAllWritten;
    }
    if (options.version) {
        out << kProgram << " (" << kAppName << ") " << kAppVersion << '\n';
        return kExitAllWritten;
    }

    Collection collection(in, err, options);
    for (const std::string& path : options.paths) {
        if (!collection.AddPath(path)) return kExitUsage;
    }
    for (const std::string& list : options.files_from) {
        if (!collection.AddList(list, options.null_separated ? '\0' : '\n')) return kExitUsage;
    }
    if (control.StopRequested()) return kExitSomeFailed;
    std::vector<TListe_File>& files = collection.Files();
    if (files.empty()) {
        err << kProgram << ": no JPEG file found\n";
        return kExitAllWritten;
    }
    for (TListe_File& entry : files) DeriveEntryNames(entry);

    ParallelBatchSettings settings = RunSettingsOf(options);
    settings.gate = gate;
    bool all_written = false;
    if (options.dry_run) {
        all_written = ReportDryRun(files, settings, control, out);
    } else {
        // The copies up to date are left out before the run starts, so that they take no
        // worker and their sources are never opened.
        std::size_t up_to_date = 0;
        if (options.update) up_to_date = LeaveOutUpToDate(files, settings.file);
        TerminalView view(err, err_is_terminal, options.verbose);
        const int32_t written =
            files.empty() ? 0 : RunBatchInParallel(files, settings, control, view);
        // A file written from damaged data counts as one that failed.
        all_written = written == static_cast<int32_t>(files.size()) && view.DamagedFiles() == 0;
        // One closing line, also after a terminal's progress line, which tells no failures.
        // The files a stop or a failure left unstarted are no failures of their own.
        const auto failed = static_cast<std::size_t>(view.FailedFiles());
        const std::size_t done = static_cast<std::size_t>(written) + failed;
        std::string closing = std::to_string(written) + " written, ";
        if (options.update) closing += std::to_string(up_to_date) + " up to date, ";
        closing += std::to_string(failed) + " failed";
        if (done < files.size())
            closing += ", " + std::to_string(files.size() - done) + " not started";
        view.ShowClosingLine(closing);
        view.Finish();
    }
    if (collection.FolderUnreadable()) all_written = false;
    return all_written ? kExitAllWritten : kExitSomeFailed;
}

}  // namespace pixmora
