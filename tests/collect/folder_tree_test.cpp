// The walk of a folder tree and the place of its copies, on real folders.
#include "collect/folder_tree.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pixmora {
namespace {

namespace fs = std::filesystem;

// Each listed file as "TreePath|name below the folder walked".
std::vector<std::string> Listed(const std::vector<TListe_File>& files, const std::string& root) {
    // Each entry's FullName must start with root, so cutting root.size() bytes leaves the path
    // below the walked folder. For example, root "/t/Lib/", FullName "/t/Lib/a/mid.JPG" and
    // TreePath "a/" give "a/|a/mid.JPG". A failed prefix check is only reported, and the entry is
    // still cut and listed.
    std::vector<std::string> listed;
    for (const TListe_File& file : files) {
        EXPECT_EQ(file.FullName.compare(0, root.size(), root), 0) << file.FullName;
        listed.push_back(file.TreePath + "|" + file.FullName.substr(root.size()));
    }
    return listed;
}

// skipped_top defaults to empty, so only the case that sets it leaves a folder out.
struct TreeCase {
    const char* what;
    std::vector<std::string> files;     // made below the folder walked (folders end with "/")
    std::vector<std::string> expected;  // "TreePath|path below the folder walked", in order
    std::string skipped_top = {};
};

// The expected lists show the rules of the walk: a folder's files come before its sub folders,
// skip.png is never listed, and empty/ adds nothing. Names sort by their bytes, not by letter
// case, so "B.jpg" (0x42) comes before "a.jpg" (0x61), and "Z/" comes before "c/".
TEST(FolderTreeTest, ListsEveryDepthInByteOrderWithItsPlace) {
    const std::string kNewline = "new\nline";
    // The bytes 0xFF and 0xFE make the name invalid UTF-8, so the walk must treat names as raw
    // bytes.
    const std::string kInvalid = "bad\xff\xfe";
    const std::vector<TreeCase> cases = {
        {"depths, files before sub folders",
         {"top.jpg", "a/b/c/d/deep.jpeg", "a/mid.JPG", "a/b/skip.png", "empty/"},
         {"|top.jpg", "a/|a/mid.JPG", "a/b/c/d/|a/b/c/d/deep.jpeg"}},
        {"same names in different folders",
         {"x/same.jpg", "y/same.jpg", "same.jpg"},
         {"|same.jpg", "x/|x/same.jpg", "y/|y/same.jpg"}},
        {"byte order, not letter case",
         {"b.jpg", "B.jpg", "a.jpg", "Z/z.jpg", "c/c.jpg"},
         {"|B.jpg", "|a.jpg", "|b.jpg", "Z/|Z/z.jpg", "c/|c/c.jpg"}},
        {"names with a newline and invalid UTF-8",
         {kNewline + "/" + kInvalid + ".jpg", kInvalid + "/" + kNewline + ".jpg"},
         {kInvalid + "/|" + kInvalid + "/" + kNewline + ".jpg",
          kNewline + "/|" + kNewline + "/" + kInvalid + ".jpg"}},
        {"the own-name folder left out at the top only",
         {"Lib/old.jpg", "Lib/2024/old.jpg", "2024/Lib/kept.jpg", "new.jpg"},
         {"|new.jpg", "2024/Lib/|2024/Lib/kept.jpg"},
         "Lib"},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh folder, so no files carry over from one case to the next.
        test::TempFolder temp;
        const std::string root = temp.Slash() + "Lib/";
        fs::create_directory(root);
        for (const std::string& file : c.files) {
            if (file.back() == '/')
                fs::create_directories(root + file);
            else
                temp.WriteFile("Lib/" + file, "x");
        }
        std::vector<TListe_File> files;
        // An empty result means every folder could be read. The third argument skips a folder of
        // that name directly under the walked folder only: "Lib/Lib" goes, but "2024/Lib" stays.
        EXPECT_TRUE(AddFolderTree(files, temp.Slash() + "Lib", c.skipped_top).empty());
        EXPECT_EQ(Listed(files, root), c.expected);
    }
}

// a/loop points back at the root, a/up.jpg points at its parent folder despite its image name, and
// away points at a sibling folder. None of them is listed or entered, so outside/other.jpg shows
// up only through the file link linked.jpg.
TEST(FolderTreeTest, LinksToFoldersAreNotFollowedSoALoopEnds) {
    test::TempFolder temp;
    const std::string root = temp.Slash() + "Lib/";
    temp.WriteFile("Lib/a/photo.jpg", "x");
    temp.WriteFile("outside/other.jpg", "x");
    ASSERT_EQ(symlink(root.c_str(), (root + "a/loop").c_str()), 0);
    ASSERT_EQ(symlink("..", (root + "a/up.jpg").c_str()), 0);
    ASSERT_EQ(symlink((temp.Slash() + "outside").c_str(), (root + "away").c_str()), 0);
    // A link to a file is listed, as a folder scan lists it.
    ASSERT_EQ(symlink((temp.Slash() + "outside/other.jpg").c_str(), (root + "linked.jpg").c_str()),
              0);
    std::vector<TListe_File> files;
    EXPECT_TRUE(AddFolderTree(files, root).empty());
    EXPECT_EQ(Listed(files, root), (std::vector<std::string>{"|linked.jpg", "a/|a/photo.jpg"}));
}

TEST(FolderTreeTest, AFolderThatCannotBeReadIsReturnedAndTheRestWalked) {
    // Permission bits do not stop the superuser, so as root the closed folder would be read and
    // the test could not fail as intended.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    test::TempFolder temp;
    const std::string root = temp.Slash() + "Lib/";
    temp.WriteFile("Lib/closed/hidden.jpg", "x");
    temp.WriteFile("Lib/open/seen.jpg", "x");
    ASSERT_EQ(chmod((root + "closed").c_str(), 0), 0);
    std::vector<TListe_File> files;
    const std::vector<RefusedName> refused = AddFolderTree(files, root);
    // The mode is put back before any ASSERT can end the test, so the temporary folder can still
    // be removed.
    chmod((root + "closed").c_str(), 0755);
    ASSERT_EQ(refused.size(), 1u);
    // The refused name is the folder with a trailing slash. The walk does not stop there: open/ is
    // still listed.
    EXPECT_EQ(refused[0].name, root + "closed/");
    EXPECT_EQ(refused[0].reason, std::errc::permission_denied);
    EXPECT_EQ(Listed(files, root), (std::vector<std::string>{"open/|open/seen.jpg"}));
}

// These cases show that "." and ".." are resolved and links are followed, and that only whole path
// parts count. A path named Lib outside the walked folder is Outside, and "Lib2" is not inside
// "Lib".
TEST(FolderTreeTest, TheCopiesPlaceAgainstTheFolderWalked) {
    test::TempFolder temp;
    const std::string lib = temp.Slash() + "Lib";
    fs::create_directories(lib + "/sub");
    fs::create_directories(temp.Slash() + "web");
    // web/into is a link to lib, so web/into/sub/Lib lies inside lib even though its text does not
    // start with lib.
    ASSERT_EQ(symlink(lib.c_str(), (temp.Slash() + "web/into").c_str()), 0);
    struct PlaceCase {
        std::string output_root;
        TreeOutputPlace expected;
    };
    const std::vector<PlaceCase> cases = {
        {temp.Slash() + "web/Lib", TreeOutputPlace::Outside},
        {temp.Slash() + "Lib2/Lib", TreeOutputPlace::Outside},  // a prefix is no parent
        {lib + "/Lib", TreeOutputPlace::OwnNameFolder},
        {lib + "/./sub/../Lib", TreeOutputPlace::OwnNameFolder},
        {lib + "/sub/Lib", TreeOutputPlace::Inside},
        {lib + "/Other", TreeOutputPlace::Inside},
        {lib, TreeOutputPlace::Inside},
        {temp.Slash() + "web/into/sub/Lib", TreeOutputPlace::Inside},  // through a link
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.output_root);
        EXPECT_EQ(PlaceOfTreeOutput(lib, c.output_root), c.expected);
    }
}

}  // namespace
}  // namespace pixmora
