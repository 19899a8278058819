// The search for the highest quality that fits, over sizes of known shapes and over the
// sizes of a real photo's encodings.
#include "engine/codec/quality_search.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/jpeg_encoder.h"
#include "engine/codec/jpeg_image.h"

namespace pixmora {
namespace {

double TableScale(int quality) {
    return quality < 50 ? 5000.0 / quality : std::max(1.0, 200.0 - 2.0 * quality);
}

// A size that falls as a power of libjpeg's table scale, as a photo's roughly does.
std::function<uint64_t(int)> PowerOfScale(double exponent, double size_at_scale_1) {
    return [=](int quality) {
        return static_cast<uint64_t>(size_at_scale_1 * std::pow(TableScale(quality), -exponent));
    };
}

struct Searched {
    int quality = 0;
    std::vector<int> tried;
};

// Runs the search over sizes, checking what every search promises on the way.
Searched Search(int most, uint64_t limit, const std::function<uint64_t(int)>& size_at) {
    Searched searched;
    int best_fitting = 0;
    searched.quality = HighestQualityWithin(most, limit, [&](int quality) {
        EXPECT_GE(quality, 1);
        EXPECT_LE(quality, most);
        for (const int earlier : searched.tried) EXPECT_NE(quality, earlier) << "tried again";
        searched.tried.push_back(quality);
        const uint64_t size = size_at(quality);
        if (size <= limit) {
            EXPECT_GT(quality, best_fitting) << "a lower quality fitted before";
            best_fitting = quality;
        }
        return size;
    });
    if (!searched.tried.empty()) {
        EXPECT_EQ(searched.tried.front(), most);
    }
    EXPECT_EQ(searched.quality, best_fitting);
    return searched;
}

// The highest quality up to most whose size is within limit, one by one; 0 for none.
int HighestByHand(int most, uint64_t limit, const std::function<uint64_t(int)>& size_at) {
    for (int quality = most; quality >= 1; --quality)
        if (size_at(quality) <= limit) return quality;
    return 0;
}

TEST(QualitySearchTest, FindsWhatTryingEveryQualityFindsWithFewEncodings) {
    struct Row {
        const char* name;
        std::function<uint64_t(int)> size_at;
        // The most encodings a search may take, the first one included.
        size_t most_tried;
    };
    const std::vector<Row> rows = {
        {"a photo's shape", PowerOfScale(0.7, 4e6), 4},
        {"flatter", PowerOfScale(0.35, 4e6), 5},
        {"steeper", PowerOfScale(1.4, 4e6), 5},
        // The same size at every quality: the first encoding decides when it fits.
        {"flat", [](int) { return uint64_t{50000}; }, 11},
        // A shape no power follows: a cliff between 40 and 41.
        {"cliff", [](int quality) { return uint64_t{quality > 40 ? 90000u : 10000u}; }, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        size_t most_tried = 0;
        for (const int most : {100, 90, 75, 30, 2, 1}) {
            for (uint64_t limit = 1000; limit < 8'000'000; limit = limit * 9 / 8) {
                SCOPED_TRACE(std::to_string(most) + " " + std::to_string(limit));
                const Searched searched = Search(most, limit, row.size_at);
                EXPECT_EQ(searched.quality, HighestByHand(most, limit, row.size_at));
                most_tried = std::max(most_tried, searched.tried.size());
                if (searched.quality == most) {
                    EXPECT_EQ(searched.tried.size(), 1u);
                }
            }
        }
        EXPECT_LE(most_tried, row.most_tried);
        std::printf("%s: at most %zu encodings\n", row.name, most_tried);
    }
}

// The sizes of a MATE photo at a quarter of its size, encoded by the program's encoder.
TEST(QualitySearchTest, APhotosSizesTakeAFewEncodingsWhenTheFirstDoesNotFit) {
    TJPEGImage photo;
    photo.LoadFromFile("/usr/share/backgrounds/mate/nature/Garden.jpg");
    const TPixelBuffer pixels = photo.DecodePicture(2).pixels;
    std::map<int, uint64_t> sizes;
    TByteBuffer out;
    for (int quality = 1; quality <= 100; ++quality) {
        TEncodeSettings settings;
        settings.quality = quality;
        EncodeJPEG(pixels, settings, out);
        sizes[quality] = out.size();
    }
    const auto size_at = [&](int quality) { return sizes.at(quality); };
    size_t tried = 0;
    size_t searches = 0;
    for (const int most : {95, 90, 75}) {
        for (uint64_t limit = sizes[10]; limit < sizes[most]; limit = limit * 17 / 16) {
            SCOPED_TRACE(std::to_string(most) + " " + std::to_string(limit));
            const Searched searched = Search(most, limit, size_at);
            // Sizes of real encodings need not fall at every step: the copy fits and the next
            // quality up does not.
            ASSERT_GE(searched.quality, 1);
            EXPECT_LE(sizes[searched.quality], limit);
            EXPECT_GT(sizes[searched.quality + 1], limit);
            EXPECT_LE(searched.tried.size(), 8u);
            tried += searched.tried.size();
            ++searches;
        }
    }
    ASSERT_GT(searches, 10u);
    const double mean = static_cast<double>(tried) / static_cast<double>(searches);
    EXPECT_LE(mean, 5.0);
    std::printf("%zu searches, %.2f encodings each\n", searches, mean);
}

}  // namespace
}  // namespace pixmora
