// The folders a run made, and taking back those it left empty.
#include "engine/files/output_folders.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pixmora {
namespace {

namespace fs = std::filesystem;

TEST(OutputFolders, OnlyEmptyFoldersTheRunMadeAreTakenBack) {
    test::TempFolder temp;
    const std::string root = temp.Slash();
    fs::create_directories(root + "old/empty");  // there before the run
    OutputFolders folders;
    folders.Ensure(root + "old/empty/");
    folders.Ensure(root + "old/new/deeper/deepest/");
    folders.Ensure(root + "kept/sub/");
    temp.WriteFile("kept/sub/a.jpg", "written");
    folders.Ensure(root + "kept/other/");
    folders.RemoveEmpty();
    EXPECT_TRUE(fs::is_directory(root + "old/empty"));
    EXPECT_FALSE(fs::exists(root + "old/new"));
    EXPECT_EQ(test::EntryNames(root + "kept"), std::set<std::string>{"sub"});
    EXPECT_EQ(test::EntryNames(root + "kept/sub"), std::set<std::string>{"a.jpg"});

    // Forgotten once taken back: a later call leaves a folder made since alone.
    fs::create_directory(root + "old/new");
    folders.RemoveEmpty();
    EXPECT_TRUE(fs::is_directory(root + "old/new"));
}

}  // namespace
}  // namespace pixmora
