// The resize step with the Lanczos-3 filter: pixmora-batch's choice for smooth reductions
// and enlargements.
#pragma once

#include <cstdint>

#include "engine/codec/decoded_picture.h"
#include "engine/codec/jpeg_image.h"
#include "engine/core/pixel_buffer.h"

namespace pixmora {

// Image's loaded file resized to width x height with a separable Lanczos-3 filter over the
// encoded values, and libjpeg's warnings about the data. The file is decoded at the reduced
// scale ShrinkOnLoadEighths gives and filtered row by row as libjpeg delivers them; the
// whole decoded picture is never held. Gray files keep every gray level. image is only
// read. The pixels are written into reuse's memory when it is large enough and shares it
// with nobody. Throws EOutOfMemory (before decoding) when the result cannot be allocated, a
// zero or negative dimension included, or when the result, the filter's memory and the
// decoder's together exceed the image's memory budget; EJPEG when decoding fails (42: no
// bytes).
DecodedPicture ResizeWithLanczos(const TJPEGImage& image, int32_t width, int32_t height,
                                 TPixelBuffer reuse = {});

// What ResizeWithLanczos holds for a loaded source_width x source_height file besides the
// result and libjpeg's own memory (the filter's rows and weights, the decoded rows), at
// most; 0 when a size is not above 0.
uint64_t LanczosMemoryNeed(int32_t source_width, int32_t source_height, int32_t target_width,
                           int32_t target_height);

}  // namespace pixmora
