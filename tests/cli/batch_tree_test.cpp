// pixmora-batch's --tree and --update, the program run over real folders with the real codec.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/codec/jpeg_image.h"
#include "support/file_time.h"
#include "support/jpeg_maker.h"
#include "support/temp_folder.h"

namespace pixmora {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with its streams into files of scratch, read back afterwards.
Outcome RunProgram(const std::vector<std::string>& args, const std::string& scratch) {
    const std::string out_path = scratch + "/out";
    const std::string err_path = scratch + "/err";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, err_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> copies = args;
    std::vector<char*> argv{const_cast<char*>(PIXMORA_BATCH_BINARY)};
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    Outcome outcome;
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, PIXMORA_BATCH_BINARY, &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot run " << PIXMORA_BATCH_BINARY;
        return outcome;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = test::ReadFile(out_path);
    outcome.err = test::ReadFile(err_path);
    return outcome;
}

// Every regular file below folder, as paths relative to it, sorted.
std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::pair<int, int> SizeOf(const std::string& path) {
    TJPEGImage image;
    image.LoadFromFile(path);
    return {image.Width(), image.Height()};
}

class BatchTreeTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directory(Scratch()); }

    // A photo below the temporary folder, last written long ago, so that any copy made now
    // is newer whatever the clock's grain.
    std::string Photo(const std::string& relative, int width = 64, int height = 48) {
        const std::string path =
            temp_.WriteFile(relative, test::MakeJpeg(test::Options(width, height)));
        test::SetWriteTime(path, test::LocalTime(2020, 1, 1, 12, 0, 0));
        return path;
    }
    std::string Root() const { return temp_.Path().string(); }
    std::string Scratch() const { return Root() + "/.scratch"; }
    Outcome Batch(const std::vector<std::string>& args) { return RunProgram(args, Scratch()); }

    test::TempFolder temp_;
};

TEST_F(BatchTreeTest, CopiesKeepTheirPlaceBelowTheSubFolderWithOrWithoutAFixedFolder) {
    const std::string kNewline = "two\nlines";
    const std::string kInvalid = "bad\xff";
    const std::vector<std::string> photos = {"Lib/top.jpg", "Lib/2024/trip/a.jpg",
                                             "Lib/2023/trip/a.jpg", "Lib/a/b/c/d/e/deep.JPEG",
                                             "Lib/" + kNewline + "/" + kInvalid + ".jpg"};
    for (const std::string& photo : photos) Photo(photo);
    Photo("Lib/2024/trip/big.jpg", 128, 96);
    fs::create_directory(Root() + "/web");
    struct LayoutCase {
        std::vector<std::string> args;
        std::string output_root;
    };
    const std::vector<LayoutCase> cases = {
        // Into the fixed folder first: the copies made inside the folder walked later are
        // sources to any run that writes elsewhere.
        {{"--tree", "--fixed-folder", Root() + "/web", Root() + "/Lib/"}, Root() + "/web/Lib"},
        {{"--tree", Root() + "/Lib"}, Root() + "/Lib/Lib"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.output_root);
        const Outcome run = Batch(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(FilesBelow(c.output_root),
                  (std::vector<std::string>{"2023/trip/a.jpg", "2024/trip/a.jpg",
                                            "2024/trip/big.jpg", "a/b/c/d/e/deep.JPEG", "top.jpg",
                                            kNewline + "/" + kInvalid + ".jpg"}));
        EXPECT_EQ(SizeOf(c.output_root + "/2024/trip/big.jpg"), std::make_pair(64, 48));
        EXPECT_EQ(SizeOf(c.output_root + "/a/b/c/d/e/deep.JPEG"), std::make_pair(32, 24));
    }
    // The second run into the folder walked lists its sources only, not the copies there.
    const Outcome again = Batch({"--tree", "--dry-run", Root() + "/Lib"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(std::count(again.out.begin(), again.out.end(), '\n'), 6) << again.out;
    EXPECT_EQ(again.out.find("/Lib/Lib/Lib/"), std::string::npos) << again.out;
}

TEST_F(BatchTreeTest, AnOutputTreeInsideTheWalkedTreeIsRefusedAndNothingDone) {
    Photo("Lib/sub/a.jpg");
    fs::create_directory(Root() + "/out");
    struct RefusalCase {
        std::vector<std::string> args;
        int status;
    };
    const std::vector<RefusalCase> cases = {
        {{"--tree", "--fixed-folder", Root() + "/Lib/sub", Root() + "/Lib"}, 2},
        {{"--tree", "--fixed-folder", Root() + "/Lib/sub", "--dry-run", Root() + "/Lib"}, 2},
        // One tree's copies inside another tree walked.
        {{"--tree", Root() + "/Lib", Root() + "/Lib/sub"}, 2},
        // The fixed folder may be the folder walked: the copies go to its own-name folder.
        {{"--tree", "--fixed-folder", Root() + "/Lib", "--dry-run", Root() + "/Lib"}, 0},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.args[2]);
        const Outcome run = Batch(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status == 2) {
            EXPECT_NE(run.err.find("inside the folder walked"), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
        }
        EXPECT_EQ(FilesBelow(Root() + "/Lib"), (std::vector<std::string>{"sub/a.jpg"}));
    }
}

TEST_F(BatchTreeTest, AFilePathWithTreeIsTakenAsWithout) {
    const std::string photo = Photo("Lib/sub/a.jpg");
    const Outcome run = Batch({"--tree", photo});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(Root() + "/Lib/sub/sub/a.jpg"));
}

// What an --update run does to a file after the first run and one change.
struct UpdateCase {
    const char* what;
    std::vector<std::string> second_args;  // before the folder
    std::function<void(const std::string& source, const std::string& copy)> change;
    bool redone;
};

TEST_F(BatchTreeTest, UpdateSkipsOnlyCopiesNewerThanTheirSourceAndMadeWithTheSameSettings) {
    const std::time_t past = test::LocalTime(2020, 1, 1, 12, 0, 0);
    const std::vector<UpdateCase> cases = {
        {"unchanged", {"--ratio", "50"}, nullptr, false},
        {"source touched",
         {"--ratio", "50"},
         [past](const std::string& source, const std::string& copy) {
             test::SetWriteTime(copy, past + 60);
             test::SetWriteTime(source, past + 120);
         },
         true},
        {"other quality", {"--ratio", "50", "--quality", "80"}, nullptr, true},
        {"other filter", {"--ratio", "50", "--filter", "lanczos"}, nullptr, true},
        {"metadata kept", {"--ratio", "50", "--keep-metadata"}, nullptr, true},
        {"a box instead", {"--fit", "32x32"}, nullptr, true},
        {"full colour sampling", {"--ratio", "50", "--subsampling", "444"}, nullptr, true},
        {"a size limit", {"--ratio", "50", "--max-size", "1M"}, nullptr, true},
        {"location stripped",
         {"--ratio", "50", "--keep-metadata", "--strip-location"},
         nullptr,
         true},
        {"copy deleted",
         {"--ratio", "50"},
         [](const std::string&, const std::string& copy) { fs::remove(copy); },
         true},
        {"copy newer, made with another ratio",
         {"--ratio", "25"},
         [past](const std::string& source, const std::string&) {
             test::SetWriteTime(source, past - 3600);
         },
         true},
        {"copy as old as its source",
         {"--ratio", "50"},
         [](const std::string& source, const std::string& copy) {
             struct stat status {};
             ASSERT_EQ(stat(copy.c_str(), &status), 0);
             test::SetWriteTime(source, status.st_mtim.tv_sec);
             test::SetWriteTime(copy, status.st_mtim.tv_sec);
         },
         true},
        {"record removed",
         {"--ratio", "50"},
         [](const std::string&, const std::string& copy) {
             ASSERT_EQ(removexattr(copy.c_str(), "user.pixmora.settings"), 0);
         },
         true},
    };
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder temp;
        const std::string lib = temp.Slash() + "Lib";
        const std::string source =
            temp.WriteFile("Lib/2024/a.jpg", test::MakeJpeg(test::Options(64, 48)));
        test::SetWriteTime(source, past);
        temp.WriteFile("Lib/b.jpg", test::MakeJpeg(test::Options(64, 48)));
        test::SetWriteTime(lib + "/b.jpg", past);
        const std::string copy = lib + "/Lib/2024/a.jpg";
        const Outcome first = Batch({"--tree", "--update", "--ratio", "50", lib});
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_NE(first.err.find("2 written, 0 up to date, 0 failed\n"), std::string::npos)
            << first.err;
        if (c.change) c.change(source, copy);
        struct stat before {};
        stat(copy.c_str(), &before);

        std::vector<std::string> args = {"--tree", "--update"};
        args.insert(args.end(), c.second_args.begin(), c.second_args.end());
        args.push_back(lib);
        std::vector<std::string> dry_args = args;
        dry_args.insert(dry_args.begin(), "--dry-run");
        const Outcome dry = Batch(dry_args);
        EXPECT_EQ(dry.status, 0) << dry.err;
        const bool b_redone = c.second_args != std::vector<std::string>{"--ratio", "50"};
        const std::string a_line = copy + ": " + (c.redone ? "" : "up to date\n");
        EXPECT_NE(dry.out.find(a_line), std::string::npos) << dry.out;
        EXPECT_EQ(dry.out.find("up to date") != std::string::npos, !(c.redone && b_redone))
            << dry.out;

        const Outcome second = Batch(args);
        EXPECT_EQ(second.status, 0) << second.err;
        const int written = (c.redone ? 1 : 0) + (b_redone ? 1 : 0);
        EXPECT_NE(second.err.find(std::to_string(written) + " written, " +
                                  std::to_string(2 - written) + " up to date, 0 failed\n"),
                  std::string::npos)
            << second.err;
        struct stat after {};
        ASSERT_EQ(stat(copy.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino != before.st_ino ||
                      after.st_mtim.tv_nsec != before.st_mtim.tv_nsec ||
                      after.st_mtim.tv_sec != before.st_mtim.tv_sec,
                  c.redone);
        // A third run with the second's settings has nothing left to do.
        const Outcome third = Batch(args);
        EXPECT_NE(third.err.find("0 written, 2 up to date, 0 failed\n"), std::string::npos)
            << third.err;
    }
}

TEST_F(BatchTreeTest, WithoutUpdateNoRecordIsLeftAndNoUpToDateCountIsTold) {
    Photo("Lib/a.jpg");
    const Outcome run = Batch({"--tree", Root() + "/Lib"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "1 written, 0 failed\n");
    char value[64];
    EXPECT_LT(
        getxattr((Root() + "/Lib/Lib/a.jpg").c_str(), "user.pixmora.settings", value, sizeof value),
        0);
}

}  // namespace
}  // namespace pixmora
