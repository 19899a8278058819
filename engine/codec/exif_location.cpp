// The main directory chain and the GPS directories it points to, all checked before any
// byte is written.
#include "engine/codec/exif_location.h"

#include <cstring>

#include "engine/codec/tiff_reader.h"

namespace pixmora {

namespace {

// The GPS pointer: one LONG (or IFD) value, the GPS directory's offset.
constexpr uint16_t kGPSPointerTag = 0x8825;
enum TiffType : uint16_t { kLongType = 4, kDirectoryType = 13 };
// IFD0 and IFD1 in every camera's file; a longer chain is taken for a loop.
constexpr size_t kMostDirectories = 16;

struct ByteRange {
    uint64_t begin = 0;
    uint64_t end = 0;
};

struct Directory {
    uint64_t offset = 0;
    uint16_t count = 0;
};

constexpr uint64_t kEntrySize = 12;

uint64_t DirectoryBytes(uint16_t count) { return 2 + kEntrySize * count + 4; }

// Bytes of one value of a TIFF field type; 0 for a type this does not know. BYTE, ASCII,
// SHORT, LONG, RATIONAL, SBYTE, UNDEFINED, SSHORT, SLONG, SRATIONAL, FLOAT, DOUBLE, IFD.
uint64_t TypeSize(uint16_t type) {
    constexpr uint8_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < sizeof kSizes ? kSizes[type] : 0;
}

bool Overlap(const ByteRange& a, const ByteRange& b) { return a.begin < b.end && b.begin < a.end; }

void PutU16(uint8_t* at, uint16_t value, bool big_endian) {
    at[big_endian ? 0 : 1] = static_cast<uint8_t>(value >> 8);
    at[big_endian ? 1 : 0] = static_cast<uint8_t>(value & 0xff);
}

// The main chain (IFD0, IFD1...); false when a directory lies outside the data or the
// chain loops.
bool ReadMainChain(const TiffReader& reader, std::vector<Directory>& chain) {
    uint64_t offset = reader.U32(4);
    while (offset != 0) {
        if (chain.size() == kMostDirectories || !reader.Fits(offset, 2)) return false;
        const uint16_t count = reader.U16(offset);
        if (!reader.Fits(offset, DirectoryBytes(count))) return false;
        for (const Directory& seen : chain)
            if (seen.offset == offset) return false;
        chain.push_back({offset, count});
        offset = reader.U32(offset + 2 + kEntrySize * count);
    }
    return true;
}

// The bytes of the GPS directory at offset and of the values it holds outside its
// entries; false when one of them lies outside the data or has a type of unknown size.
bool GPSBytes(const TiffReader& reader, uint64_t offset, std::vector<ByteRange>& ranges) {
    if (!reader.Fits(offset, 2)) return false;
    const uint16_t count = reader.U16(offset);
    if (!reader.Fits(offset, DirectoryBytes(count))) return false;
    ranges.push_back({offset, offset + DirectoryBytes(count)});
    for (uint16_t i = 0; i < count; ++i) {
        const uint64_t entry = offset + 2 + kEntrySize * i;
        const uint64_t size = TypeSize(reader.U16(entry + 2));
        if (size == 0) return false;
        const uint64_t bytes = size * reader.U32(entry + 4);
        if (bytes <= 4) continue;
        const uint64_t value = reader.U32(entry + 8);
        if (!reader.Fits(value, bytes)) return false;
        ranges.push_back({value, value + bytes});
    }
    return true;
}

}  // namespace

LocationRemoval RemoveExifLocation(std::vector<uint8_t>& payload) {
    const std::optional<TiffReader> tiff_reader = ExifTiffReader(payload.data(), payload.size());
    if (!tiff_reader) return LocationRemoval::Damaged;
    const TiffReader& reader = *tiff_reader;
    const bool big_endian = reader.BigEndian();
    uint8_t* tiff = payload.data() + kExifHeaderSize;
    std::vector<Directory> chain;
    if (!ReadMainChain(reader, chain)) return LocationRemoval::Damaged;

    std::vector<ByteRange> gps;
    bool found = false;
    for (const Directory& directory : chain) {
        for (uint16_t i = 0; i < directory.count; ++i) {
            const uint64_t entry = directory.offset + 2 + kEntrySize * i;
            if (reader.U16(entry) != kGPSPointerTag) continue;
            const uint16_t type = reader.U16(entry + 2);
            if ((type != kLongType && type != kDirectoryType) || reader.U32(entry + 4) != 1)
                return LocationRemoval::Damaged;
            if (!GPSBytes(reader, reader.U32(entry + 8), gps)) return LocationRemoval::Damaged;
            found = true;
        }
    }
    if (!found) return LocationRemoval::NoneFound;
    // Zeros over the header or a main directory would break what is kept.
    for (const ByteRange& range : gps) {
        if (Overlap(range, {0, 8})) return LocationRemoval::Damaged;
        for (const Directory& directory : chain)
            if (Overlap(range,
                        {directory.offset, directory.offset + DirectoryBytes(directory.count)}))
                return LocationRemoval::Damaged;
    }

    for (const ByteRange& range : gps)
        std::memset(tiff + range.begin, 0, static_cast<size_t>(range.end - range.begin));
    for (const Directory& directory : chain) {
        uint16_t count = directory.count;
        for (uint16_t i = count; i-- > 0;) {
            uint8_t* entry = tiff + directory.offset + 2 + kEntrySize * i;
            if (reader.U16(static_cast<size_t>(entry - tiff)) != kGPSPointerTag) continue;
            // The later entries and the next-directory offset move up over it; the freed
            // bytes at the end become zeros.
            uint8_t* end = tiff + directory.offset + DirectoryBytes(count);
            std::memmove(entry, entry + kEntrySize, static_cast<size_t>(end - entry - kEntrySize));
            std::memset(end - kEntrySize, 0, kEntrySize);
            --count;
        }
        PutU16(tiff + directory.offset, count, big_endian);
    }
    return LocationRemoval::Removed;
}

}  // namespace pixmora
