// Derived names and output folders, in Windows style over a pretend drive and in POSIX style
// over real folders.
#include "engine/files/file_entry.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pixmora {
namespace {

// A file system that knows a few folders and records what is created.
struct PretendFolders {
    // Folders the pretend system reports as existing, matched exactly once trailing backslashes
    // are trimmed.
    std::set<std::string> existing;
    // Every path passed to create_folder, in the order of the calls.
    std::vector<std::string> created;

    // The lambdas capture this, so the returned ops are only usable while this PretendFolders
    // lives.
    FolderOps Ops() {
        FolderOps ops;
        // Trailing backslashes are trimmed but at least three characters are kept. "D:\Out\" then
        // matches "D:\Out", while "C:\" keeps its backslash.
        ops.is_directory = [this](const std::string& path) {
            std::string key = path;
            while (key.size() > 3 && key.back() == '\\') key.pop_back();
            return existing.count(key) > 0;
        };
        // Every creation succeeds and the path becomes existing, so a later is_directory on it
        // answers true.
        ops.create_folder = [this](const std::string& path) {
            created.push_back(path);
            existing.insert(path);
            return true;
        };
        return ops;
    }
};

struct NamesRow {
    const char* full_name;
    const char* fixed_folder;  // nullptr: source-folder mode
    const char* file_name;
    const char* base_name;
    const char* file_path;
    const char* folder_name;
    // In the POSIX table, nullptr stands for out + "/Trip/", which is only known once the
    // temporary folder exists.
    const char* output_folder;
};

TEST(FileEntryTest, WindowsStyleNamesAndOutputFolders) {
    const NamesRow rows[] = {
        {R"(C:\Photos\Trip\a.jpg)", nullptr, "a.jpg", "a", R"(C:\Photos\Trip\)", "Trip",
         R"(C:\Photos\Trip\Trip\)"},
        {R"(C:\Photos\Trip\a.jpg)", R"(D:\Out)", "a.jpg", "a", R"(C:\Photos\Trip\)", "Trip",
         R"(D:\Out\Trip\)"},
        {R"(C:\Photos\Trip\a.jpg)", R"(D:\Out\)", "a.jpg", "a", R"(C:\Photos\Trip\)", "Trip",
         R"(D:\Out\Trip\)"},
        {R"(C:\Photos\Trip\a.jpg)", R"(D:\Missing)", "a.jpg", "a", R"(C:\Photos\Trip\)", "Trip",
         R"(C:\Photos\Trip\Trip\)"},
        {R"(C:\a.jpg)", nullptr, "a.jpg", "a", R"(C:\)", "C:", R"(C:\C:\)"},
        {R"(\\srv\share\pics\a.jpg)", nullptr, "a.jpg", "a", R"(\\srv\share\pics\)", "pics",
         R"(\\srv\share\pics\pics\)"},
        {R"(\\srv\share\pics\a.jpg)", R"(\\srv\out)", "a.jpg", "a", R"(\\srv\share\pics\)", "pics",
         R"(\\srv\out\pics\)"},
        {R"(\\srv\share\a.jpg)", nullptr, "a.jpg", "a", R"(\\srv\share\)", "share",
         R"(\\srv\share\share\)"},
        {R"(C:\P\a.b.jpg)", nullptr, "a.b.jpg", "a.b", R"(C:\P\)", "P", R"(C:\P\P\)"},
        {R"(C:\P\README)", nullptr, "README", "README", R"(C:\P\)", "P", R"(C:\P\P\)"},
        {R"(C:\P\photo.)", nullptr, "photo.", "photo", R"(C:\P\)", "P", R"(C:\P\P\)"},
        {R"(C:\P\.jpg)", nullptr, ".jpg", "", R"(C:\P\)", "P", R"(C:\P\P\)"},
        // Doubled backslashes inside come out single, the network pair aside.
        {R"(C:\Photos\\Trip\a.jpg)", nullptr, "a.jpg", "a", R"(C:\Photos\\Trip\)", "Trip",
         R"(C:\Photos\Trip\Trip\)"},
        // A fixed folder that is the parent of the source folder gives the source folder.
        {R"(C:\Photos\Trip\a.jpg)", R"(C:\Photos)", "a.jpg", "a", R"(C:\Photos\Trip\)", "Trip",
         R"(C:\Photos\Trip\)"},
        // A colon ends the directory part too.
        {R"(C:a.jpg)", nullptr, "a.jpg", "a", "C:", "C:", R"(C:\C:\)"},
    };
    PretendFolders fs;
    // Only these fixed folders exist. The "D:\Missing" row therefore falls back to the
    // source-folder layout, giving "C:\Photos\Trip\Trip\".
    fs.existing = {R"(D:\Out)", R"(\\srv\out)", R"(C:\Photos)"};
    // The Windows style is passed explicitly, so the rows give the same results on any host.
    const PathStyle style = PathStyle::Windows();
    for (const NamesRow& row : rows) {
        SCOPED_TRACE(std::string(row.full_name) + " fixed " +
                     (row.fixed_folder ? row.fixed_folder : "-"));
        TListe_File entry;
        entry.FullName = row.full_name;
        DeriveEntryNames(entry, style);
        EXPECT_EQ(entry.FileName, row.file_name);
        EXPECT_EQ(entry.BaseName, row.base_name);
        EXPECT_EQ(entry.FilePath, row.file_path);
        EXPECT_EQ(entry.FolderName, row.folder_name);
        // The fixed flag is on only when the row names a folder; otherwise an empty string goes
        // with it.
        EXPECT_EQ(ComposeOutputFolder(entry, row.fixed_folder != nullptr,
                                      row.fixed_folder ? row.fixed_folder : "", style, fs.Ops()),
                  row.output_folder);
    }
}

// The fixed folder is not used when the mode is off, even though "D:\Out" exists, nor when the
// mode is on with an empty folder. Both give the source-folder layout.
TEST(FileEntryTest, FixedFolderIgnoredWhenModeOffOrEmpty) {
    PretendFolders fs;
    fs.existing = {R"(D:\Out)"};
    TListe_File entry;
    entry.FullName = R"(C:\Photos\Trip\a.jpg)";
    DeriveEntryNames(entry, PathStyle::Windows());
    EXPECT_EQ(ComposeOutputFolder(entry, false, R"(D:\Out)", PathStyle::Windows(), fs.Ops()),
              R"(C:\Photos\Trip\Trip\)");
    EXPECT_EQ(ComposeOutputFolder(entry, true, "", PathStyle::Windows(), fs.Ops()),
              R"(C:\Photos\Trip\Trip\)");
}

TEST(FileEntryTest, PosixStyleNamesAndOutputFolders) {
    // Real folders are used here because the later calls pass no FolderOps, so existence is
    // checked on disk.
    test::TempFolder temp;
    const std::string out = temp.Slash() + "Out";
    std::filesystem::create_directory(out);
    // A regular file, used at the end as a fixed "folder" that is not a directory.
    temp.WriteFile("plain_file", "x");
    // "/a.jpg" has an empty FolderName, so its output folder is just "/". The doubled slashes of
    // "//photos//Trip/" are kept in FilePath but come out single in the output folder.
    const NamesRow rows[] = {
        {"/photos/Trip/a.jpg", nullptr, "a.jpg", "a", "/photos/Trip/", "Trip",
         "/photos/Trip/Trip/"},
        {"/photos/Trip/a.jpg", out.c_str(), "a.jpg", "a", "/photos/Trip/", "Trip", nullptr},
        {"/photos/Trip/a.jpg", "/no/such/folder", "a.jpg", "a", "/photos/Trip/", "Trip",
         "/photos/Trip/Trip/"},
        {"/a.jpg", nullptr, "a.jpg", "a", "/", "", "/"},
        {"//photos//Trip/a.jpg", nullptr, "a.jpg", "a", "//photos//Trip/", "Trip",
         "/photos/Trip/Trip/"},
        {"/P/a.b.jpg", nullptr, "a.b.jpg", "a.b", "/P/", "P", "/P/P/"},
        {"/P/README", nullptr, "README", "README", "/P/", "P", "/P/P/"},
        {"/P/photo.", nullptr, "photo.", "photo", "/P/", "P", "/P/P/"},
        {"/P/.jpg", nullptr, ".jpg", "", "/P/", "P", "/P/P/"},
        {"/P/c:d.jpg", nullptr, "c:d.jpg", "c:d", "/P/", "P", "/P/P/"},
        {"/d:/a.jpg", nullptr, "a.jpg", "a", "/d:/", "d:", "/d:/d:/"},
    };
    for (const NamesRow& row : rows) {
        SCOPED_TRACE(std::string(row.full_name) + " fixed " +
                     (row.fixed_folder ? row.fixed_folder : "-"));
        TListe_File entry;
        entry.FullName = row.full_name;
        DeriveEntryNames(entry, PathStyle::Posix());
        EXPECT_EQ(entry.FileName, row.file_name);
        EXPECT_EQ(entry.BaseName, row.base_name);
        EXPECT_EQ(entry.FilePath, row.file_path);
        EXPECT_EQ(entry.FolderName, row.folder_name);
        // The expected value for the row whose fixed folder is the real "Out" folder.
        const std::string expected = row.output_folder ? row.output_folder : out + "/Trip/";
        // Called without a style or ops, unlike the names derived just above.
        EXPECT_EQ(ComposeOutputFolder(entry, row.fixed_folder != nullptr,
                                      row.fixed_folder ? row.fixed_folder : ""),
                  expected);
    }
    // A fixed "folder" that is a file falls back to the source folder.
    TListe_File entry;
    entry.FullName = "/photos/Trip/a.jpg";
    // The same derivation without naming a style.
    DeriveEntryNames(entry);
    EXPECT_EQ(ComposeOutputFolder(entry, true, temp.Slash() + "plain_file"), "/photos/Trip/Trip/");
}

// TreePath is the place below the folder that was walked. FolderName is then the walked folder,
// not the file's own parent. For "/home/u/Pictures/2024/trip/a.jpg" with "2024/trip/", the source
// layout gives "/home/u/Pictures/" + "Pictures/" + "2024/trip/".
TEST(FileEntryTest, AFileOfAWalkedTreeKeepsItsPlaceBelowTheFolderWalked) {
    test::TempFolder temp;
    const std::string web = temp.Slash() + "web";
    // web really exists so the fixed rows resolve to it. The non-fixed rows pass it too, and it is
    // ignored for them.
    std::filesystem::create_directory(web);
    struct TreeRow {
        const char* full_name;
        const char* tree_path;
        bool fixed;
        const char* folder_name;
        std::string output_folder;
    };
    const TreeRow rows[] = {
        {"/home/u/Pictures/2024/trip/a.jpg", "2024/trip/", false, "Pictures",
         "/home/u/Pictures/Pictures/2024/trip/"},
        {"/home/u/Pictures/2024/trip/a.jpg", "2024/trip/", true, "Pictures",
         web + "/Pictures/2024/trip/"},
        {"/home/u/Pictures/a.jpg", "", false, "Pictures", "/home/u/Pictures/Pictures/"},
        {"/home/u/Pictures/a.jpg", "", true, "Pictures", web + "/Pictures/"},
        // Same folder names at two depths stay apart.
        {"/L/x/L/a.jpg", "x/L/", false, "L", "/L/L/x/L/"},
        {"/L/L/a.jpg", "L/", true, "L", web + "/L/L/"},
        {"/L/bad\xff\nname/a.jpg", "bad\xff\nname/", false, "L", "/L/L/bad\xff\nname/"},
    };
    for (const TreeRow& row : rows) {
        SCOPED_TRACE(row.full_name);
        TListe_File entry;
        entry.FullName = row.full_name;
        // Set before DeriveEntryNames, which uses it to find the walked folder.
        entry.TreePath = row.tree_path;
        DeriveEntryNames(entry, PathStyle::Posix());
        EXPECT_EQ(entry.FolderName, row.folder_name);
        EXPECT_EQ(ComposeOutputFolder(entry, row.fixed, web, PathStyle::Posix()),
                  row.output_folder);
    }
}

// "C:\Photos" already exists, so only the two missing levels are created, parent first and without
// trailing backslashes.
TEST(FileEntryTest, EnsureFolderWindowsStyleCreatesMissingParentsOnly) {
    PretendFolders fs;
    fs.existing = {R"(C:\Photos)"};
    EnsureFolder(R"(C:\Photos\Trip\Trip\)", PathStyle::Windows(), fs.Ops());
    EXPECT_EQ(fs.created,
              (std::vector<std::string>{R"(C:\Photos\Trip)", R"(C:\Photos\Trip\Trip)"}));

    // A drive-root file's folder "C:\C:\" has nothing that can be created.
    fs.created.clear();
    // The only level below the drive is "C:", which cannot be made, so no creation is attempted at
    // all.
    EnsureFolder(R"(C:\C:\)", PathStyle::Windows(), fs.Ops());
    EXPECT_TRUE(fs.created.empty());
}

// The first level that cannot be made ends the walk: after "/a" fails, "/a/b" and "/a/b/c" are
// never tried.
TEST(FileEntryTest, EnsureFolderStopsWhenAParentCannotBeMade) {
    FolderOps ops;
    std::vector<std::string> attempts;
    // Only the root is reported as existing, so "/a" is the first level to create.
    ops.is_directory = [](const std::string& path) { return path == "/"; };
    ops.create_folder = [&](const std::string& path) {
        attempts.push_back(path);
        return false;
    };
    EnsureFolder("/a/b/c/", PathStyle::Posix(), ops);
    EXPECT_EQ(attempts, std::vector<std::string>{"/a"});
}

TEST(FileEntryTest, EnsureFolderNativeCreatesNestedFolders) {
    test::TempFolder temp;
    const std::string target = temp.Slash() + "one/two/three/";
    EnsureFolder(target);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    // The second call meets a tree that is already complete.
    EnsureFolder(target);  // already there: nothing happens, nothing reported
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

// Two output paths are one file when their folders resolve alike; a run resolves each folder
// once and must give the very identities of one path at a time.
TEST(FileEntryTest, OutputIdentitiesResolveLinksDotsAndMissingFoldersOnce) {
    test::TempFolder temp;
    const std::string root = temp.Path().string();
    std::filesystem::create_directories(root + "/real/sub");
    // link points at real, so paths through either name reach the same files.
    std::filesystem::create_directory_symlink(root + "/real", root + "/link");
    struct Row {
        std::string path;
        std::string same_as;  // another spelling of the same file
    };
    // The "missing" folder does not exist on disk, yet it must resolve alike through link and
    // through real. The relative "d.jpg" is only compared with itself.
    const std::vector<Row> rows = {
        {root + "/link/sub/a.jpg", root + "/real/sub/a.jpg"},
        {root + "/real/sub/../sub/./b.jpg", root + "/real/sub/b.jpg"},
        {root + "/real/missing/c.jpg", root + "/link/missing/c.jpg"},
        {"d.jpg", "d.jpg"},
    };
    // One object serves both passes, so the second pass reads what the first resolved. Each answer
    // must still equal OutputIdentity computed afresh for that path.
    OutputIdentities identities;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.path);
            EXPECT_EQ(identities.Of(row.path), OutputIdentity(row.path));
            EXPECT_EQ(identities.Of(row.path), identities.Of(row.same_as));
        }
    }
    // A link's own name is kept: the output replaces the link, it is not written through.
    std::filesystem::create_symlink(root + "/real/sub/a.jpg", root + "/real/sub/e.jpg");
    // e.jpg is a symlink to a.jpg. Because its last component is not followed, the two identities
    // must differ.
    EXPECT_NE(identities.Of(root + "/real/sub/e.jpg"), identities.Of(root + "/real/sub/a.jpg"));
}

}  // namespace
}  // namespace pixmora
