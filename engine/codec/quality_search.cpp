// Searching the qualities for the largest encoding that fits.
#include "engine/codec/quality_search.h"

#include <algorithm>
#include <cmath>

namespace pixmora {

namespace {

// libjpeg's scaling of its standard tables for a quality, in percent (jpeg_quality_scaling);
// at least 1, so that it has a logarithm at quality 100.
double TableScale(int quality) {
    return quality < 50 ? 5000.0 / quality : std::max(1.0, 200.0 - 2.0 * quality);
}

// The quality, not rounded, of a scale.
double QualityOfScale(double scale) { return scale > 100.0 ? 5000.0 / scale : (200.0 - scale) / 2; }

// An encoding's size falls roughly as a power of its tables' scale: this exponent guesses
// until two sizes of the picture give their own.
constexpr double kSizeExponent = 0.55;
// Guesses from the sizes before plain halving: enough for the usual picture, whose sizes
// follow the power closely; sizes that follow no power still take few encodings more.
constexpr int kMostGuesses = 4;

struct Point {
    double log_scale = 0;
    double log_size = 0;
};

Point PointAt(int quality, uint64_t size) {
    return {std::log(TableScale(quality)),
            std::log(static_cast<double>(std::max<uint64_t>(size, 1)))};
}

// The quality where the line through a and b (or through a with the usual exponent) meets
// the limit's size.
double QualityMeeting(double log_limit, const Point& a, const Point* b) {
    double slope = -kSizeExponent;
    if (b && std::abs(b->log_scale - a.log_scale) > 1e-9) {
        const double measured = (b->log_size - a.log_size) / (b->log_scale - a.log_scale);
        // Sizes that barely fall (or grow) with the scale say nothing useful.
        if (measured < -0.05) slope = measured;
    }
    const double log_scale = a.log_scale + (log_limit - a.log_size) / slope;
    return QualityOfScale(std::exp(std::min(log_scale, 20.0)));
}

}  // namespace

int HighestQualityWithin(int most, uint64_t limit, const EncodedSizeAt& encoded_size) {
    most = std::clamp(most, 1, 100);
    const double log_limit = std::log(static_cast<double>(std::max<uint64_t>(limit, 1)));
    // Known to fit (0: none yet) and known not to (most + 1: not tried).
    int fits = 0;
    int too_large = most + 1;
    Point fits_at;
    Point too_large_at;
    Point last;
    Point before_last;
    int measured = 0;  // encodings so far
    // How far past the estimate the next guess goes: guesses that keep landing on the same
    // side of the limit push on, further each time.
    int push = 0;
    bool last_fitted = false;
    int quality = most;
    for (;;) {
        const uint64_t size = encoded_size(quality);
        const Point point = PointAt(quality, size);
        const bool fitted = size <= limit;
        if (fitted) {
            fits = quality;
            fits_at = point;
        } else {
            too_large = quality;
            too_large_at = point;
        }
        before_last = last;
        last = point;
        if (too_large - fits <= 1) return fits;
        push = measured > 0 && fitted == last_fitted ? std::max(1, push * 2) : 0;
        last_fitted = fitted;
        ++measured;

        double estimate = 0;
        if (fits > 0 && too_large <= most)
            estimate = QualityMeeting(log_limit, fits_at, &too_large_at);
        else
            estimate = QualityMeeting(log_limit, last, measured > 1 ? &before_last : nullptr);
        // The highest quality below where the sizes meet the limit.
        quality = static_cast<int>(std::floor(std::clamp(estimate, 0.0, 101.0)));
        quality += fitted ? push : -push;
        if (measured > kMostGuesses) quality = fits + (too_large - fits) / 2;
        quality = std::clamp(quality, fits + 1, too_large - 1);
    }
}

}  // namespace pixmora
