// Taking every GPS position out of the metadata a copy carries (pixmora-batch
// --strip-location), keeping the rest of it.
#pragma once

#include <string>
#include <vector>

#include "engine/codec/jpeg_metadata.h"

namespace pixmora {

// Removes the positions from the segments in place: the Exif GPS directories (see
// RemoveExifLocation), the XMP location properties (see IsLocationProperty), and the
// Photoshop resources that hold copies of the Exif or XMP. A segment whose position cannot
// be removed safely (damaged Exif, XMP that is not plain XML, an extended XMP that
// mentions a position, damaged Photoshop resources) is left out whole; the result says
// so, one note per kind of segment left out, as "Exif data left out: ...". Comments are
// free text and stay as they are.
std::vector<std::string> RemoveLocation(TJPEGMetadata& metadata);

}  // namespace pixmora
