// The ratio checked against the headers of the listed files.
#include "engine/run/ratio_check.h"

#include <limits>

#include "engine/resample/scale_dimension.h"
#include "engine/run/file_plan.h"
#include "engine/run/header_probe.h"

namespace pixmora {

// Below 2^31 the product fits the run's 32-bit sides, so the run's own ScaleDimension gives the
// side exactly as made; from 2^31 up, the long double product, truncated, tells how large the
// wrapped side would have been. Example: 1280 at 5200 is 66560, taken from ScaleDimension.
int64_t ScaledSide(int32_t side, int64_t ratio) {
    const long double product = static_cast<long double>(side) * ratio / 100;
    if (product < 2147483648.0L) return ScaleDimension(side, ratio / 100.0);
    return static_cast<int64_t>(product);
}

// The checks run in order and the first refusal found is returned, so with several files over the
// limit only the first in list order is named; kind None with ratio set means the run may start.
RatioRefusal CheckRunRatio(int64_t ratio, const std::vector<TListe_File>& files) {
    RatioRefusal refusal;
    refusal.ratio = ratio;
    if (ratio <= 0) {
        refusal.kind = RatioRefusalKind::NotAboveZero;
        return refusal;
    }
    if (ratio > std::numeric_limits<int32_t>::max()) {
        refusal.kind = RatioRefusalKind::TooLarge;
        return refusal;
    }
    // Up to 100 % no header is read at all.
    if (ratio <= 100) return refusal;
    for (const TListe_File& entry : files) {
        const HeaderProbe probe = ProbeJPEGHeader(entry.FullName);
        if (!probe.read) continue;
        const int64_t width = ScaledSide(probe.header.width, ratio);
        const int64_t height = ScaledSide(probe.header.height, ratio);
        // A side equal to kJpegMaxDimension passes; only a larger side, in width or height,
        // refuses the whole run.
        if (width <= kJpegMaxDimension && height <= kJpegMaxDimension) continue;
        refusal.kind = RatioRefusalKind::OverJpegLimit;
        refusal.path = entry.FullName;
        refusal.width = width;
        refusal.height = height;
        return refusal;
    }
    return refusal;
}

// None has no words: it breaks out to the empty string at the end, as would any kind not listed.
std::string RatioRefusalText(const RatioRefusal& refusal) {
    switch (refusal.kind) {
        case RatioRefusalKind::None:
            break;
        case RatioRefusalKind::NotAboveZero:
            return "The ratio must be a whole number above 0.";
        case RatioRefusalKind::TooLarge:
            return "The ratio must be a whole number from 1 to " +
                   std::to_string(std::numeric_limits<int32_t>::max()) + ".";
        case RatioRefusalKind::OverJpegLimit:
            return "At " + std::to_string(refusal.ratio) + " %, " + refusal.path + " would be " +
                   std::to_string(refusal.width) + " x " + std::to_string(refusal.height) +
                   " pixels, over the " + std::to_string(kJpegMaxDimension) +
                   "-pixel limit of JPEG.";
    }
    return std::string();
}

}  // namespace pixmora
