// What libjpeg warned of while decoding a file's data. A file cut short or corrupt still
// decodes, with its missing part grey; these tell it.
#pragma once

#include <string>

namespace pixmora {

struct DecodeWarnings {
    // How many; 0 when the data decoded clean.
    int count = 0;
    // The first one's text; empty when there were none.
    std::string first;
};

}  // namespace pixmora
