// Each carried kind in its own way; what cannot be edited goes whole.
#include "engine/codec/metadata_location.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <string_view>

#include "engine/codec/exif_location.h"
#include "engine/codec/xmp_properties.h"
#include "engine/core/errors.h"

namespace pixmora {

namespace {

// The names include their terminating NUL, as the segments hold them.
constexpr std::string_view kXMP("http://ns.adobe.com/xap/1.0/\0", 29);
constexpr std::string_view kExtendedXMP("http://ns.adobe.com/xmp/extension/\0", 35);
constexpr std::string_view kPhotoshop("Photoshop 3.0\0", 14);
// After the extended XMP's name: the packet's GUID, its full length and this part's offset.
constexpr size_t kExtendedGUIDSize = 32;
constexpr size_t kExtendedHeaderSize = kExtendedXMP.size() + kExtendedGUIDSize + 8;
// Photoshop resources holding a copy of the Exif block (two kinds) or of the XMP packet.
constexpr uint16_t kPhotoshopExif1 = 0x0422;
constexpr uint16_t kPhotoshopExif3 = 0x0423;
constexpr uint16_t kPhotoshopXMP = 0x0424;

std::string_view Text(const std::vector<uint8_t>& data, size_t from = 0) {
    return {reinterpret_cast<const char*>(data.data()) + from, data.size() - from};
}

bool StartsWith(const std::vector<uint8_t>& data, std::string_view name) {
    return Text(data).substr(0, name.size()) == name;
}

uint32_t BigEndian32(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

// The extended XMP packets that mention a position or cannot be read (by GUID; a part
// too short to hold one counts as the empty GUID). The parts of one packet are joined in
// offset order first, so that a name split between two parts is seen.
std::vector<std::string_view> UnsafeExtendedPackets(const TJPEGMetadata& metadata) {
    std::map<std::string_view, std::multimap<uint32_t, std::string_view>> packets;
    for (const TMetadataSegment& segment : metadata) {
        if (segment.kind != MetadataKind::XMP || !StartsWith(segment.data, kExtendedXMP)) continue;
        if (segment.data.size() < kExtendedHeaderSize) {
            packets[std::string_view()].emplace(0, std::string_view("\0", 1));
            continue;
        }
        const std::string_view guid =
            Text(segment.data).substr(kExtendedXMP.size(), kExtendedGUIDSize);
        const uint32_t offset =
            BigEndian32(segment.data.data() + kExtendedXMP.size() + kExtendedGUIDSize + 4);
        packets[guid].emplace(offset, Text(segment.data, kExtendedHeaderSize));
    }
    std::vector<std::string_view> unsafe;
    for (const auto& [guid, parts] : packets) {
        std::string joined;
        for (const auto& part : parts) joined.append(part.second);
        if (MentionsLocation(joined) || joined.find('\0') != std::string::npos)
            unsafe.push_back(guid);
    }
    return unsafe;
}

std::string_view ExtendedGUID(const TMetadataSegment& segment) {
    if (segment.data.size() < kExtendedHeaderSize) return {};
    return Text(segment.data).substr(kExtendedXMP.size(), kExtendedGUIDSize);
}

// The main XMP packet without its location; false when it cannot be edited.
// extension_dropped also removes the note that points to an extended packet left out.
bool RemoveXMPLocation(std::vector<uint8_t>& data, bool extension_dropped) {
    std::string packet(Text(data, kXMP.size()));
    if (packet.find('\0') != std::string::npos) return false;  // not UTF-8: cannot be read
    if (!extension_dropped && !MentionsLocation(packet)) return true;
    bool removed = false;
    const auto unwanted = [extension_dropped](std::string_view name) {
        return IsLocationProperty(name) || (extension_dropped && name == "HasExtendedXMP");
    };
    if (!RemoveXMPProperties(packet, unwanted, removed)) return false;
    if (removed) {
        data.resize(kXMP.size());
        data.insert(data.end(), packet.begin(), packet.end());
    }
    return true;
}

// The Photoshop segment without its copies of the Exif and XMP; false when its resources
// cannot be read. Each resource: a 4-byte signature, its id, a Pascal name padded to an
// even length, a 4-byte size and data padded to an even length, all big-endian.
bool RemovePhotoshopCopies(std::vector<uint8_t>& data) {
    std::vector<uint8_t> kept(data.begin(), data.begin() + static_cast<long>(kPhotoshop.size()));
    size_t pos = kPhotoshop.size();
    bool removed = false;
    while (pos < data.size()) {
        // Padding at the end.
        if (std::all_of(data.begin() + static_cast<long>(pos), data.end(),
                        [](uint8_t byte) { return byte == 0; }))
            break;
        const size_t from = pos;
        if (data.size() - pos < 7) return false;
        const uint16_t id = static_cast<uint16_t>(data[pos + 4] << 8 | data[pos + 5]);
        pos += 6;
        const size_t name = 1 + data[pos];
        pos += name + name % 2;
        if (pos > data.size() || data.size() - pos < 4) return false;
        const uint64_t size = BigEndian32(data.data() + pos);
        pos += 4;
        if (size > data.size() - pos) return false;
        pos += static_cast<size_t>(size + size % 2);
        pos = std::min(pos, data.size());
        if (id == kPhotoshopExif1 || id == kPhotoshopExif3 || id == kPhotoshopXMP) {
            removed = true;
            continue;
        }
        kept.insert(kept.end(), data.begin() + static_cast<long>(from),
                    data.begin() + static_cast<long>(pos));
    }
    if (removed) data = std::move(kept);
    return true;
}

}  // namespace

std::vector<std::string> RemoveLocation(TJPEGMetadata& metadata) {
    std::vector<std::string> notes;
    const auto note = [&notes](const std::string& text) {
        if (std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(text);
    };
    try {
        const std::vector<std::string_view> unsafe_extensions = UnsafeExtendedPackets(metadata);
        // The GUIDs point into segments that stay until the end.
        std::vector<bool> left_out(metadata.size(), false);
        for (size_t i = 0; i < metadata.size(); ++i) {
            TMetadataSegment& segment = metadata[i];
            switch (segment.kind) {
                case MetadataKind::Exif:
                    if (RemoveExifLocation(segment.data) == LocationRemoval::Damaged) {
                        left_out[i] = true;
                        note("Exif data left out: damaged, its location could not be removed");
                    }
                    break;
                case MetadataKind::XMP:
                    if (StartsWith(segment.data, kExtendedXMP)) {
                        if (std::find(unsafe_extensions.begin(), unsafe_extensions.end(),
                                      ExtendedGUID(segment)) != unsafe_extensions.end()) {
                            left_out[i] = true;
                            note("extended XMP left out: its location could not be removed");
                        }
                    } else if (!RemoveXMPLocation(segment.data, !unsafe_extensions.empty())) {
                        left_out[i] = true;
                        note("XMP left out: not plain XML, its location could not be removed");
                    }
                    break;
                case MetadataKind::Photoshop:
                    if (!RemovePhotoshopCopies(segment.data)) {
                        left_out[i] = true;
                        note(
                            "Photoshop data left out: damaged, its location could not be "
                            "removed");
                    }
                    break;
                case MetadataKind::Comment:
                    break;
            }
        }
        TJPEGMetadata kept;
        for (size_t i = 0; i < metadata.size(); ++i)
            if (!left_out[i]) kept.push_back(std::move(metadata[i]));
        metadata = std::move(kept);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    return notes;
}

}  // namespace pixmora
