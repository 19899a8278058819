// The window's command line.
#include "collect/window_command_line.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pixmora {

namespace {

// The name used in messages on err.
constexpr char kProgram[] = "pixmora";
constexpr int kExitUsage = 2;

// Appends `part` to `path` as one more component, leaving out "." and empty components.
void AppendComponents(std::string& path, const std::string& part) {
    std::size_t start = 0;
    // Going up to part.size() takes the component after the last "/" too: "a//./b/" appends
    // "/a/b", and an empty part appends nothing.
    while (start <= part.size()) {
        std::size_t end = part.find('/', start);
        if (end == std::string::npos) end = part.size();
        const std::string component = part.substr(start, end - start);
        if (!component.empty() && component != ".") {
            path += '/';
            path += component;
        }
        start = end + 1;
    }
}

}  // namespace

std::string AbsoluteName(const std::string& name, const std::string& folder) {
    std::string path;
    // A relative name is put under the folder first: "Trip/" under "/home/x" gives
    // "/home/x/Trip/".
    if (name.empty() || name.front() != '/') AppendComponents(path, folder);
    AppendComponents(path, name);
    // A name written as a folder ("Trip/") keeps saying so.
    if (path.empty() || (name.size() > 1 && name.back() == '/')) path += '/';
    return path;
}

WindowCommandLine ParseWindowCommandLine(const std::vector<std::string>& args,
                                         const std::string& working_folder) {
    WindowCommandLine result;
    std::vector<std::string> given;
    bool options_end = false;
    for (const std::string& arg : args) {
        // "-" alone and anything shorter than two characters are names; after "--" every argument
        // is a name.
        if (options_end || arg.size() < 2 || arg.front() != '-') {
            given.push_back(arg);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--help" || arg == "-h") {
            // The first of --help and --version wins, as nothing else is done with either.
            if (result.command == WindowCommand::kOpenWindow) result.command = WindowCommand::kHelp;
        } else if (arg == "--version") {
            if (result.command == WindowCommand::kOpenWindow) {
                result.command = WindowCommand::kVersion;
            }
        } else {
            // An unknown option ends the reading at once, even after --help or --version.
            result.command = WindowCommand::kUsageError;
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    // Help, version and errors never resolve names.
    if (result.command != WindowCommand::kOpenWindow) return result;
    for (const std::string& name : given) {
        // An empty argument names nothing; a drop never holds one either.
        if (name.empty()) continue;
        // A relative name cannot be resolved without a working folder, and the names gathered so
        // far are dropped with it.
        if (name.front() != '/' && working_folder.empty()) {
            result.command = WindowCommand::kUsageError;
            result.error = "cannot find '" + name + "': the working folder cannot be read";
            result.names.clear();
            return result;
        }
        result.names.push_back(AbsoluteName(name, working_folder));
    }
    return result;
}

WindowCommandLine ReadWindowCommandLine(int argc, char** argv) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    // min(argc, 1) skips the program's name, and an argc of 0 gives no arguments; a working folder
    // that cannot be read is passed as "".
    return ParseWindowCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                  ec ? std::string() : folder.string());
}

std::string WindowUsage() {
    return "Usage: pixmora [OPTION]... [FILE|FOLDER]...\n"
           "Open Pixmora's window to resize a batch of JPEG photos by one ratio in percent.\n"
           "\n"
           "The files and folders named are added to the list as a drop of them would add\n"
           "them: a file as it is, a folder with its JPEG files and those of its direct sub\n"
           "folders. While Pixmora's window is open on this display, the names go to that\n"
           "window, which comes to the front, and this command ends at once.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the version and exit\n"
           "  --             take every later argument as a name\n";
}

int AnswerWindowCommandLine(const WindowCommandLine& command_line, const std::string& version_line,
                            std::ostream& out, std::ostream& err) {
    switch (command_line.command) {
        case WindowCommand::kHelp:
            out << WindowUsage() << std::flush;
            // Output that could not be written gives the usage status instead of 0.
            return out ? 0 : kExitUsage;
        case WindowCommand::kVersion:
            out << version_line << '\n' << std::flush;
            return out ? 0 : kExitUsage;
        case WindowCommand::kUsageError:
        case WindowCommand::kOpenWindow:
            break;
    }
    err << kProgram << ": " << command_line.error << "\nTry '" << kProgram
        << " --help' for more information.\n";
    return kExitUsage;
}

}  // namespace pixmora
