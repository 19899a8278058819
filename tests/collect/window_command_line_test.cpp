// The window's command line: options, names made absolute, and what is printed.
#include "collect/window_command_line.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pixmora {
namespace {

using Args = std::vector<std::string>;

// Help and version drop any names, and the first of them wins: "--version --help" gives kVersion,
// and "-h a.jpg" gives kHelp. A relative name is joined to "/home/u".
TEST(WindowCommandLineTest, OptionsAndNames) {
    struct Case {
        Args args;
        WindowCommand command;
        Args names;
    };
    const Case cases[] = {
        {{}, WindowCommand::kOpenWindow, {}},
        {{"a.jpg", "Trip/"}, WindowCommand::kOpenWindow, {"/home/u/a.jpg", "/home/u/Trip/"}},
        {{"/p/a.jpg"}, WindowCommand::kOpenWindow, {"/p/a.jpg"}},
        {{"--help"}, WindowCommand::kHelp, {}},
        {{"-h", "a.jpg"}, WindowCommand::kHelp, {}},
        {{"a.jpg", "--version"}, WindowCommand::kVersion, {}},
        {{"--version", "--help"}, WindowCommand::kVersion, {}},
        // "--" ends the options: what follows is a name, whatever it looks like.
        {{"--", "--help", "-x.jpg"},
         WindowCommand::kOpenWindow,
         {"/home/u/--help", "/home/u/-x.jpg"}},
        {{"a.jpg", "--", "--"}, WindowCommand::kOpenWindow, {"/home/u/a.jpg", "/home/u/--"}},
        // "-" alone is a name, as for the core utilities; an empty argument names nothing.
        {{"-", ""}, WindowCommand::kOpenWindow, {"/home/u/-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // The second argument is the working folder that relative names are made absolute against.
        const WindowCommandLine line = ParseWindowCommandLine(c.args, "/home/u");
        EXPECT_EQ(line.command, c.command);
        EXPECT_EQ(line.names, c.names);
    }
}

// The first unknown option decides, even when --help comes after it. "--help=x" is not --help,
// "-v" is not --version, and Qt options such as -platform are refused too.
TEST(WindowCommandLineTest, AnUnknownOptionIsAUsageErrorWithStatus2) {
    const struct {
        Args args;
        const char* option;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"a.jpg", "-v"}, "-v"},
        {{"--help=x"}, "--help=x"},
        // Qt's own options are not the window's: names and --help are all it takes.
        {{"-platform", "xcb"}, "-platform"},
        {{"--bogus", "--help"}, "--bogus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const WindowCommandLine line = ParseWindowCommandLine(c.args, "/home/u");
        ASSERT_EQ(line.command, WindowCommand::kUsageError);
        std::ostringstream out, err;
        // A usage error returns 2 and writes only to err. The version text passed in is not
        // printed.
        EXPECT_EQ(AnswerWindowCommandLine(line, "pixmora (Pixmora) V2.0", out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), std::string("pixmora: unknown option '") + c.option +
                                 "'\nTry 'pixmora --help' for more information.\n");
    }
}

// Version and help return 0 and write to out only. The version line is the given text with a
// newline added.
TEST(WindowCommandLineTest, HelpAndVersionGoToTheOutputWithStatus0) {
    std::ostringstream out, err;
    EXPECT_EQ(AnswerWindowCommandLine(ParseWindowCommandLine({"--version"}, "/"),
                                      "pixmora (Pixmora) V2.0", out, err),
              0);
    EXPECT_EQ(out.str(), "pixmora (Pixmora) V2.0\n");
    std::ostringstream help;
    EXPECT_EQ(AnswerWindowCommandLine(ParseWindowCommandLine({"--help"}, "/"), "", help, err), 0);
    EXPECT_EQ(help.str(), WindowUsage());
    EXPECT_EQ(err.str(), "");
    // Every option the parser takes is in the help.
    for (const char* option : {"-h, --help", "--version", "--  "}) {
        EXPECT_NE(WindowUsage().find(option), std::string::npos) << option;
    }
}

// With an empty working folder, one relative name turns the whole line into a usage error and
// clears even the absolute names. The error names the first name that cannot be found.
TEST(WindowCommandLineTest, ARelativeNameWithoutAWorkingFolderCannotBeFound) {
    const WindowCommandLine line = ParseWindowCommandLine({"/p/a.jpg", "b.jpg"}, "");
    EXPECT_EQ(line.command, WindowCommand::kUsageError);
    EXPECT_TRUE(line.names.empty());
    EXPECT_EQ(line.error, "cannot find 'b.jpg': the working folder cannot be read");
    // Absolute names need none.
    EXPECT_EQ(ParseWindowCommandLine({"/p/a.jpg"}, "").names, Args{"/p/a.jpg"});
}

// Repeated slashes collapse, so "//srv///a.jpg" gives "/srv/a.jpg". A "." part is dropped, and a
// trailing slash stays unless the name ends in ".". ".." and all other bytes are kept as given.
TEST(WindowCommandLineTest, AbsoluteNames) {
    struct Case {
        const char* name;
        const char* folder;
        const char* absolute;
    };
    const Case cases[] = {
        {"a.jpg", "/home/u", "/home/u/a.jpg"},
        {"./a.jpg", "/home/u/", "/home/u/a.jpg"},
        {"Trip//b.jpg", "/home/u", "/home/u/Trip/b.jpg"},
        {"Trip/", "/home/u", "/home/u/Trip/"},
        {"Trip/.", "/home/u", "/home/u/Trip"},
        {".", "/home/u", "/home/u"},
        // ".." is left to the system: through a link it is not the folder above.
        {"../x.jpg", "/home/u", "/home/u/../x.jpg"},
        {"a.jpg", "/", "/a.jpg"},
        {"/", "/home/u", "/"},
        {"//srv///a.jpg", "/home/u", "/srv/a.jpg"},
        {"a b\xC3\xA9|:*.jpg", "/home/u", "/home/u/a b\xC3\xA9|:*.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AbsoluteName(c.name, c.folder), c.absolute);
    }
}

}  // namespace
}  // namespace pixmora
