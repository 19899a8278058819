// How finely the encoder samples the two colour components against the brightness one.
#pragma once

namespace pixmora {

enum class ChromaSubsampling {
    Half,  // 4:2:0: one colour sample for every 2 x 2 pixels, libjpeg's default
    Full,  // 4:4:4: one for every pixel, which keeps sharp colour edges at a cost in bytes
};

}  // namespace pixmora
