// Bounds-checked reading of the first image directory of an Exif block, either byte order.
#include "engine/codec/exif_orientation.h"


#include "engine/codec/tiff_reader.h"

namespace pixmora {

namespace {

constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;

}  // namespace

int ReadExifOrientation(const uint8_t* payload, size_t size) {
    const std::optional<TiffReader> tiff = ExifTiffReader(payload, size);
    if (!tiff) return 0;
    const TiffReader& reader = *tiff;
    const uint32_t directory = reader.U32(4);
    if (!reader.Fits(directory, 2)) return 0;
    const uint16_t count = reader.U16(directory);
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t entry = directory + 2 + uint64_t{12} * i;
        if (!reader.Fits(entry, 12)) return 0;
        if (reader.U16(entry) != kOrientationTag) continue;
        if (reader.U16(entry + 2) != kShortType || reader.U32(entry + 4) != 1) return 0;
        const int orientation = reader.U16(entry + 8);
        return orientation >= 1 && orientation <= 8 ? orientation : 0;
    }
    return 0;
}

std::string MakeExifOrientationPayload(int orientation) {
    std::string payload("Exif\0\0", kExifHeaderSize);
    // Big-endian TIFF header, first directory right after it.
    payload += std::string("MM\0\x2a\0\0\0\x08", 8);
    // One entry: orientation, SHORT, count 1, value in the first two bytes of the field.
    payload += std::string("\0\x01", 2);
    payload += std::string("\x01\x12\0\x03\0\0\0\x01", 8);
    payload += static_cast<char>(orientation >> 8);
    payload += static_cast<char>(orientation & 0xff);
    payload += std::string("\0\0", 2);
    // No next directory.
    payload += std::string("\0\0\0\0", 4);
    return payload;
}

}  // namespace pixmora
