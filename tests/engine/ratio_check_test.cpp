// The ratio checked before a run: what is refused, and the exact side at which a listed
// file goes over JPEG's limit.
#include "engine/run/ratio_check.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/jpeg_maker.h"
#include "support/temp_folder.h"

namespace pixmora {
namespace {

// Each path fills the first field of a TListe_File and the other five stay empty. The result is
// the list CheckRunRatio walks.
std::vector<TListe_File> Listed(const std::vector<std::string>& paths) {
    std::vector<TListe_File> files;
    for (const std::string& path : paths) files.push_back({path, "", "", "", "", ""});
    return files;
}

TEST(RatioCheckTest, RefusesWhatCannotWorkAndNamesTheFirstFileOverTheLimit) {
    test::TempFolder folder;
    // 655 pixels make exactly 65500 at 10000 %, one pixel over at 10001 %.
    const std::string edge = folder.WriteFile("edge.jpg", test::MakeJpeg(test::Options(655, 2)));
    const std::string tall = folder.WriteFile("tall.jpg", test::MakeJpeg(test::Options(2, 700)));
    const std::string text = folder.WriteFile("text.jpg", "not a picture");
    const std::string missing = folder.Slash() + "missing.jpg";
    const std::vector<TListe_File> files = Listed({text, missing, edge, tall});
    // Each row names the expected refusal, the file it names and that file's scaled width and
    // height. Rows without a refusal expect an empty path and zeros.
    const struct {
        int64_t ratio;
        RatioRefusalKind kind;
        std::string path;
        int64_t width;
        int64_t height;
    } rows[] = {
        {0, RatioRefusalKind::NotAboveZero, "", 0, 0},
        {-50, RatioRefusalKind::NotAboveZero, "", 0, 0},
        {INT64_MIN, RatioRefusalKind::NotAboveZero, "", 0, 0},
        {1, RatioRefusalKind::None, "", 0, 0},
        {9357, RatioRefusalKind::None, "", 0, 0},  // tall: 700 x 93.57 = 65499
        {9358, RatioRefusalKind::OverJpegLimit, tall, 187, 65506},
        {10000, RatioRefusalKind::OverJpegLimit, tall, 200, 70000},
        {2147483647, RatioRefusalKind::OverJpegLimit, edge, 14066017887, 42949672},
        {2147483648, RatioRefusalKind::TooLarge, "", 0, 0},
    };
    // Every ratio meets the same four files in order. Text and missing never appear in a row, so
    // neither stops the check. At 9358, edge becomes 61294 x 187 and fits, so tall is named. At
    // 2147483647, edge comes first and is named.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ratio);
        const RatioRefusal refusal = CheckRunRatio(row.ratio, files);
        EXPECT_EQ(refusal.kind, row.kind);
        EXPECT_EQ(refusal.path, row.path);
        EXPECT_EQ(refusal.width, row.width);
        EXPECT_EQ(refusal.height, row.height);
    }
    // Exactly 65500 pixels is accepted, so the limit itself fits.
    EXPECT_EQ(CheckRunRatio(10000, Listed({edge})).kind, RatioRefusalKind::None);
    const RatioRefusal over = CheckRunRatio(10001, Listed({edge}));
    EXPECT_EQ(over.kind, RatioRefusalKind::OverJpegLimit);
    // 655 at 100.01 gives 65506.55, cut down to 65506, while the 2-pixel side becomes 200.
    EXPECT_EQ(over.width, 65506);
    // The text gives width before height and repeats the ratio with a percent sign.
    EXPECT_EQ(RatioRefusalText(over), "At 10001 %, " + edge +
                                          " would be 65506 x 200 pixels, over the 65500-pixel "
                                          "limit of JPEG.");
}

TEST(RatioCheckTest, SidesAreTheRunsUntilTheyWouldWrapAround) {
    EXPECT_EQ(ScaledSide(100, 29), 28);  // as the run makes it: 0.29 is a little below
    // 10245 x 1.40 comes to exactly 14343, so nothing is lost to truncation here.
    EXPECT_EQ(ScaledSide(10245, 140), 14343);
    EXPECT_EQ(ScaledSide(65500, 100), 65500);
    // 2147548500 is past 2^31, where the run's 32-bit side would wrap around.
    EXPECT_EQ(ScaledSide(65500, 3278700), 2147548500);
    // A zero side stays zero even at the largest ratio.
    EXPECT_EQ(ScaledSide(0, 2147483647), 0);
}

}  // namespace
}  // namespace pixmora
