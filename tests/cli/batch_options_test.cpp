// The command line's choices as every file of the run reads them.
#include "cli/batch_options.h"

#include <gtest/gtest.h>

#include "cli/batch_command.h"
#include "engine/run/parallel_batch_run.h"

namespace pixmora {
namespace {

FileSettings SettingsOf(const std::vector<std::string>& args) {
    return RunSettingsOf(ParseBatchOptions(args)).file;
}

TEST(BatchOptions, EachChoiceReachesTheFilesSettings) {
    const FileSettings defaults = SettingsOf({"a.jpg"});
    EXPECT_EQ(defaults.ratio, 50);
    EXPECT_EQ(defaults.fit_width, 0);
    EXPECT_EQ(defaults.fit_height, 0);
    EXPECT_EQ(defaults.quality, 90);
    EXPECT_EQ(defaults.filter, ResampleFilter::Nearest);
    EXPECT_FALSE(defaults.keep_metadata);
    EXPECT_FALSE(defaults.strip_location);
    EXPECT_EQ(defaults.subsampling, ChromaSubsampling::Half);
    EXPECT_EQ(defaults.max_size, 0u);

    const FileSettings chosen =
        SettingsOf({"--fit", "1600x1200", "--quality=75", "--filter", "lanczos", "--keep-metadata",
                    "--strip-location", "a.jpg"});
    EXPECT_EQ(chosen.fit_width, 1600);
    EXPECT_EQ(chosen.fit_height, 1200);
    EXPECT_EQ(chosen.quality, 75);
    EXPECT_EQ(chosen.filter, ResampleFilter::Lanczos);
    EXPECT_TRUE(chosen.keep_metadata);
    EXPECT_TRUE(chosen.strip_location);

    // Sizes read as --max-memory's: K is 1024 bytes, the suffix of any case.
    struct SizeRow {
        const char* text;
        uint64_t bytes;
    };
    for (const SizeRow& row : {SizeRow{"300K", 300u << 10}, SizeRow{"300k", 300u << 10},
                               SizeRow{"1000", 1000}, SizeRow{"2M", 2u << 20}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(SettingsOf({"--max-size", row.text, "a.jpg"}).max_size, row.bytes);
    }
    EXPECT_EQ(SettingsOf({"--subsampling=444", "a.jpg"}).subsampling, ChromaSubsampling::Full);
    EXPECT_EQ(SettingsOf({"--subsampling=444", "--subsampling", "420", "a.jpg"}).subsampling,
              ChromaSubsampling::Half);

    // The last of a repeated option counts; an upper-case X separates the sides too.
    const FileSettings repeated = SettingsOf(
        {"--fit=10x20", "--fit", "65500X1", "--filter=lanczos", "--filter=nearest", "a.jpg"});
    EXPECT_EQ(repeated.fit_width, 65500);
    EXPECT_EQ(repeated.fit_height, 1);
    EXPECT_EQ(repeated.filter, ResampleFilter::Nearest);

    // Leading zeros are only digits.
    const FileSettings zeros = SettingsOf({"--fit", "05x007", "a.jpg"});
    EXPECT_EQ(zeros.fit_width, 5);
    EXPECT_EQ(zeros.fit_height, 7);
}

}  // namespace
}  // namespace pixmora
