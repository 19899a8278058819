// Bounds-checked access to the TIFF structure inside an Exif block, in either byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace pixmora {

class TiffReader {
public:
    TiffReader(const uint8_t* data, size_t size, bool big_endian)
        : data_(data), size_(size), big_endian_(big_endian) {}

    bool BigEndian() const { return big_endian_; }
    bool Fits(uint64_t offset, uint64_t length) const {
        return offset <= size_ && length <= size_ - offset;
    }
    // The callers check with Fits first.
    uint16_t U16(size_t offset) const {
        return big_endian_ ? static_cast<uint16_t>(data_[offset] << 8 | data_[offset + 1])
                           : static_cast<uint16_t>(data_[offset + 1] << 8 | data_[offset]);
    }
    uint32_t U32(size_t offset) const {
        const uint32_t high = U16(offset + (big_endian_ ? 0 : 2));
        const uint32_t low = U16(offset + (big_endian_ ? 2 : 0));
        return high << 16 | low;
    }

private:
    const uint8_t* data_;
    size_t size_;
    bool big_endian_;
};

// The bytes before the TIFF data in an Exif APP1 payload.
constexpr size_t kExifHeaderSize = 6;

// A reader of the TIFF data of an Exif APP1 payload (the bytes after the marker's length);
// none when the payload is not Exif or its TIFF header (byte order and 42) is damaged.
inline std::optional<TiffReader> ExifTiffReader(const uint8_t* payload, size_t size) {
    if (size < kExifHeaderSize + 8 || std::memcmp(payload, "Exif\0\0", kExifHeaderSize) != 0)
        return std::nullopt;
    const uint8_t* tiff = payload + kExifHeaderSize;
    const bool motorola = tiff[0] == 'M' && tiff[1] == 'M';
    if (!motorola && !(tiff[0] == 'I' && tiff[1] == 'I')) return std::nullopt;
    const TiffReader reader(tiff, size - kExifHeaderSize, motorola);
    if (reader.U16(2) != 42) return std::nullopt;
    return reader;
}

}  // namespace pixmora
