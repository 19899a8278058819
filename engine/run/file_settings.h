// What the run reads for a file when it starts it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/chroma_subsampling.h"
#include "engine/resample/resample_filter.h"

namespace pixmora {

struct FileSettings {
    int32_t ratio = 50;
    bool fixed_folder_mode = false;
    std::string fixed_folder;
    // The picture box that shows the file once it is done; 0 x 0: none.
    int32_t box_width = 0;
    int32_t box_height = 0;
    // pixmora-batch's own choices; the window keeps these defaults.
    // A box the output fits in, instead of the ratio; 0 x 0: none.
    int32_t fit_width = 0;
    int32_t fit_height = 0;
    int quality = 90;
    ResampleFilter filter = ResampleFilter::Nearest;
    // Carry the source's Exif, XMP, IPTC and comments, not only orientation and profile.
    bool keep_metadata = false;
    // With keep_metadata: take every GPS position out of what is carried.
    bool strip_location = false;
    ChromaSubsampling subsampling = ChromaSubsampling::Half;
    // The most bytes a copy may take, at the highest quality up to quality that fits; 0: no
    // limit.
    uint64_t max_size = 0;
    // Record these settings on each copy (CopySettingsRecord), for a later run that skips
    // the copies already made with them.
    bool record_settings = false;
};

}  // namespace pixmora
