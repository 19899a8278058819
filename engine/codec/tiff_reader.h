// Bounds-checked access to the TIFF structure inside an Exif block, in either byte order.
#pragma once

#include <cstddef>
#include <cstdint>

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

}  // namespace pixmora
