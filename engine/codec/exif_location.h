// Taking the GPS position out of an Exif block while every other tag, the thumbnail and the
// maker's notes keep their offsets.
#pragma once

#include <cstdint>
#include <vector>

namespace pixmora {

enum class LocationRemoval {
    NoneFound,  // nothing to remove: the data is as it was
    Removed,    // the data holds no position any more and is valid otherwise
    Damaged,    // the data cannot be read safely: it may hold a position that stays
};

// Removes the GPS directories from an Exif APP1 payload (the bytes after the marker's
// length, "Exif\0\0" first), either byte order, in place: the GPS pointer entries leave
// the main image directories (which shrink by an entry, their next-directory offset moved
// up with them), and the GPS directories and the values they point to are overwritten with
// zeros. Nothing else moves, so that every other offset stays valid. Checks the whole
// structure it touches before it writes anything: Damaged leaves the payload unchanged.
LocationRemoval RemoveExifLocation(std::vector<uint8_t>& payload);

}  // namespace pixmora
