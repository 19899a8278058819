// The resize step shared by the run and the preview.
#pragma once

#include <cstdint>

#include "engine/codec/decoded_picture.h"
#include "engine/codec/jpeg_image.h"
#include "engine/core/pixel_buffer.h"

namespace pixmora {

// Image's loaded file scaled by ratio percent (to ScaleDimension of its width and height at
// ratio / 100) with nearest-neighbour sampling, and libjpeg's warnings about the data. The
// file is decoded row by row and only the rows the result takes are kept; the whole decoded
// picture is never held. image is only read. The pixels are written into reuse's memory when
// it is large enough and shares it with nobody (a worker's memory from file to file). Throws
// EOutOfMemory (before decoding) when the result cannot be allocated, a zero or negative
// dimension included, or when the result and the decoder's memory together exceed the
// image's memory budget; EJPEG when decoding fails (42: no bytes).
DecodedPicture ResizeToRatio(const TJPEGImage& image, int32_t ratio, TPixelBuffer reuse = {});

// The same to a width x height result given directly; at the ratio's size it gives the same
// pixels as ResizeToRatio.
DecodedPicture ResizeToSize(const TJPEGImage& image, int32_t width, int32_t height,
                            TPixelBuffer reuse = {});

}  // namespace pixmora
