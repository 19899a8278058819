// The window's command line: the files and folders to list, as a drop of the same names would
// list them, or the help, the version, or a usage error.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pixmora {

enum class WindowCommand { kOpenWindow, kHelp, kVersion, kUsageError };

struct WindowCommandLine {
    WindowCommand command = WindowCommand::kOpenWindow;
    // The names given, in order, absolute (against the working folder) as a drop gives them.
    std::vector<std::string> names;
    // What is wrong with a refused command line.
    std::string error;
};

// Reads the arguments after the program's name. An argument starting with "-" (but "-"
// itself) is an option until "--", after which every argument is a name. A relative name is
// made absolute against working_folder; without one (it could not be read) a relative name
// is a usage error, as it cannot be found.
WindowCommandLine ParseWindowCommandLine(const std::vector<std::string>& args,
                                         const std::string& working_folder);

// ParseWindowCommandLine over the process's arguments and working folder.
WindowCommandLine ReadWindowCommandLine(int argc, char** argv);

// `name` below `folder` when it is relative; "." parts and repeated "/" go, ".." stays (it
// means what the system makes of it, links included). A trailing "/" stays.
std::string AbsoluteName(const std::string& name, const std::string& folder);

// The help printed by --help.
std::string WindowUsage();

// Prints what a command line other than kOpenWindow asks for and returns the exit status:
// the help or `version_line` on out (0), a usage error on err (2).
int AnswerWindowCommandLine(const WindowCommandLine& command_line, const std::string& version_line,
                            std::ostream& out, std::ostream& err);

}  // namespace pixmora
