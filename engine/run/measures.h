// The figures the window shows beside the picture: a picture's size in pixels and its file's
// size in bytes, for the source and for its resized copy.
#pragma once

#include <cstdint>
#include <optional>

namespace pixmora {

struct PictureMeasures {
    int32_t width = 0;
    int32_t height = 0;
    int64_t bytes = 0;  // 0 when the file's size could not be had

    bool operator==(const PictureMeasures& other) const {
        return width == other.width && height == other.height && bytes == other.bytes;
    }
    bool operator!=(const PictureMeasures& other) const { return !(*this == other); }
};

// None on a side that was not measured: its labels show no figures.
struct Measures {
    std::optional<PictureMeasures> source;
    std::optional<PictureMeasures> resized;
};

}  // namespace pixmora
