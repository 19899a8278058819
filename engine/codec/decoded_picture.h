// Pixels made from a loaded file by one decoding, whole or resized, with what libjpeg warned
// of on the way.
#pragma once

#include "engine/codec/decode_warnings.h"
#include "engine/core/pixel_buffer.h"

namespace pixmora {

struct DecodedPicture {
    TPixelBuffer pixels;
    DecodeWarnings warnings;
};

}  // namespace pixmora
