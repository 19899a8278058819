// Where the window listens for later starts: one socket per display, in a runtime folder
// that only its user can enter.
#include "collect/window_socket_path.h"

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pixmora {
namespace {

bool Private(const std::string&) { return true; }
bool Open(const std::string&) { return false; }

TEST(WindowSocketPathTest, OneSocketPerDisplay) {
    struct Case {
        WindowSocketEnvironment environment;
        const char* path;
    };
    const Case cases[] = {
        {{"/run/user/1000", "", ":0"}, "/run/user/1000/pixmora-x11-_0.socket"},
        // One display, whichever screen is named.
        {{"/run/user/1000/", "", ":0.1"}, "/run/user/1000/pixmora-x11-_0.socket"},
        {{"/run/user/1000", "", "localhost:10.0"},
         "/run/user/1000/pixmora-x11-localhost_10.socket"},
        {{"/run/user/1000", "", ":1"}, "/run/user/1000/pixmora-x11-_1.socket"},
        // An X client on Xwayland belongs to the Wayland login.
        {{"/run/user/1000", "wayland-0", ":0"}, "/run/user/1000/pixmora-wayland-wayland-0.socket"},
        {{"/run/user/1000", "/tmp/w 1", ""}, "/run/user/1000/pixmora-wayland-_tmp_w_1.socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const WindowSocketPlace place = WindowSocketPath(c.environment, Private);
        EXPECT_EQ(place.path, c.path);
        EXPECT_EQ(place.why_none, "");
    }
}

TEST(WindowSocketPathTest, NoSingleWindowWithoutAPrivateRuntimeFolderOrADisplay) {
    struct Case {
        WindowSocketEnvironment environment;
        bool (*is_private)(const std::string&);
        bool told;
    };
    const Case cases[] = {
        {{"", "", ":0"}, Private, false},
        {{"/run/user/1000", "", ""}, Private, false},
        {{"run/user", "", ":0"}, Private, true},
        {{"/tmp", "", ":0"}, Open, true},
        {{"/" + std::string(100, 'r'), "", ":0"}, Private, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.runtime_dir + " " + c.environment.display);
        const WindowSocketPlace place = WindowSocketPath(c.environment, c.is_private);
        EXPECT_EQ(place.path, "");
        EXPECT_EQ(!place.why_none.empty(), c.told) << place.why_none;
    }
}

TEST(WindowSocketPathTest, OnlyAFolderClosedToOthersIsPrivate) {
    test::TempFolder folder;
    const std::string path = folder.Path().string();
    ::chmod(path.c_str(), 0700);
    EXPECT_TRUE(IsPrivateFolder(path));
    for (mode_t mode : {0750, 0701, 0707, 01777}) {
        SCOPED_TRACE(mode);
        ::chmod(path.c_str(), mode);
        EXPECT_FALSE(IsPrivateFolder(path));
    }
    ::chmod(path.c_str(), 0700);
    // A link to it, a file, or nothing at all is not the folder.
    const std::string link = path + "/link";
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    EXPECT_FALSE(IsPrivateFolder(link));
    EXPECT_FALSE(IsPrivateFolder(folder.WriteFile("file", "x")));
    EXPECT_FALSE(IsPrivateFolder(path + "/missing"));
    // Another user's folder: "/" belongs to root, open to read.
    EXPECT_FALSE(IsPrivateFolder("/"));
}

}  // namespace
}  // namespace pixmora
