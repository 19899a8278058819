// The highest JPEG quality whose encoding fits in a number of bytes, found with as few
// encodings as the sizes allow: the first one at the highest quality (a copy that fits
// then costs one encoding), the next ones where the sizes met so far say the limit is, kept
// inside the qualities known to fit and known not to, and halving them when a guess gains
// too little.
#pragma once

#include <cstdint>
#include <functional>

namespace pixmora {

// Encodes at a quality (1 to 100) and returns the encoding's size in bytes.
using EncodedSizeAt = std::function<uint64_t(int quality)>;

// The highest quality from 1 to most whose encoding takes at most limit bytes, where the
// next quality up (when not above most) is known not to; 0 when even quality 1 does not
// fit. Every quality is encoded at most once, most always first; a quality that fits is
// higher than every one that fitted before it.
int HighestQualityWithin(int most, uint64_t limit, const EncodedSizeAt& encoded_size);

}  // namespace pixmora
