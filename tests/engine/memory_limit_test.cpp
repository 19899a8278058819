// Control group memory limits read from made-up /proc and /sys/fs/cgroup trees.
#include "engine/memory/memory_limit.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/physical_memory.h"
#include "support/temp_folder.h"

namespace pixmora {
namespace {

// Each row gets fresh proc and cgroup folders, so no files leak between rows. The expected limits
// show the rules: "max" means no limit; a parent's smaller limit wins (8000000 under a/b, 2000000
// under a, giving 2000000); a v1 and a v2 limit give the smaller (7000 and 5000 give 5000); a
// value with trailing letters is no limit.
TEST(MemoryLimitTest, TheSmallestLimitOfTheGroupAndThoseAboveIt) {
    struct Row {
        const char* name;
        std::string cgroup;                                      // /proc/self/cgroup
        // Paths are relative to the cgroup root. v1 files sit under "memory/" plus the group named
        // on the memory line, and v2 files sit under the group from the "0::" line.
        std::vector<std::pair<std::string, std::string>> files;  // under the cgroup root
        std::optional<uint64_t> limit;
    };
    const std::vector<Row> rows = {
        {"v2 limit",
         "0::/user.slice/app\n",
         {{"user.slice/app/memory.max", "4294967296\n"}},
         4294967296},
        {"v2 no limit", "0::/app\n", {{"app/memory.max", "max\n"}}, std::nullopt},
        {"v2 parent smaller",
         "0::/a/b\n",
         {{"a/b/memory.max", "8000000\n"}, {"a/memory.max", "2000000\n"}},
         2000000},
        {"v2 group missing, root mounted as the namespace's",
         "0::/not/here\n",
         {{"memory.max", "3000000\n"}},
         3000000},
        {"v2 root group", "0::/\n", {}, std::nullopt},
        {"v1 limit",
         "5:cpu,cpuacct:/x\n4:memory:/docker/abc\n0::/\n",
         {{"memory/docker/abc/memory.limit_in_bytes", "536870912\n"}},
         536870912},
        {"v1 unlimited is a huge number",
         "4:memory:/\n",
         {{"memory/memory.limit_in_bytes", "9223372036854771712\n"}},
         9223372036854771712ULL},
        {"v1 among other controllers",
         "3:blkio,memory:/g\n",
         {{"memory/g/memory.limit_in_bytes", "1000\n"}},
         1000},
        {"both hierarchies: the smaller",
         "4:memory:/g\n0::/g\n",
         {{"memory/g/memory.limit_in_bytes", "7000\n"}, {"g/memory.max", "5000\n"}},
         5000},
        {"garbage is no limit", "0::/g\n", {{"g/memory.max", "12ab\n"}}, std::nullopt},
        {"no cgroup file", "", {}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::TempFolder proc;
        test::TempFolder cgroup;
        // An empty cgroup text writes no self/cgroup file at all, which is how the "no cgroup
        // file" row differs from an empty file.
        if (!row.cgroup.empty()) proc.WriteFile("self/cgroup", row.cgroup);
        for (const auto& [path, text] : row.files) cgroup.WriteFile(path, text);
        // Passing both roots makes the function read these made-up trees instead of the machine's
        // real /proc and /sys/fs/cgroup.
        EXPECT_EQ(ControlGroupMemoryLimit(proc.Path().string(), cgroup.Path().string()), row.limit);
    }
}

// Only bounds are checked, because the real figure depends on the machine and its control group.
TEST(MemoryLimitTest, UsableMemoryNeverExceedsPhysicalMemory) {
    EXPECT_LE(UsableMemoryBytes(), PhysicalMemoryBytes());
    EXPECT_GT(UsableMemoryBytes(), 0u);
}

}  // namespace
}  // namespace pixmora
