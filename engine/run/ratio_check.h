// Whether a run can start at a ratio: one that is not above 0, or that would make a listed
// file larger than JPEG can hold, is refused before any file is touched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/file_entry.h"

namespace pixmora {

enum class RatioRefusalKind {
    None,
    NotAboveZero,   // 0, negative, or no number at all
    TooLarge,       // beyond the run's 32-bit ratio
    OverJpegLimit,  // path would be width x height at the ratio
};

struct RatioRefusal {
    RatioRefusalKind kind = RatioRefusalKind::None;
    int64_t ratio = 0;
    std::string path;
    int64_t width = 0;
    int64_t height = 0;
};

// Checks ratio against the listed files, reading their headers only (one 64 KiB piece for
// most photos: Exif with its thumbnail often takes most of it), and only when the ratio
// enlarges: up to 100 % no readable source can go over the limit, since libjpeg reads none
// larger. A file whose header cannot be read is passed over: the run reports it.
RatioRefusal CheckRunRatio(int64_t ratio, const std::vector<TListe_File>& files);

// A side of side pixels at ratio (1 to 2^31 - 1) as the run makes it, or, where the run's
// 32-bit arithmetic would wrap around, as it would be.
int64_t ScaledSide(int32_t side, int64_t ratio);

// The words of the refusal: "The ratio must be a whole number above 0.", "At 5200 %,
// /photos/a.jpg would be 66560 x 53248 pixels, over the 65500-pixel limit of JPEG."
std::string RatioRefusalText(const RatioRefusal& refusal);

}  // namespace pixmora
