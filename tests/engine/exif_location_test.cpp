// The GPS directory taken out of Exif blocks of both byte orders: the pointer leaves the
// first directory, the position's bytes become zeros, every other byte and offset stays.
#include "engine/codec/exif_location.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/exif_orientation.h"

namespace pixmora {
namespace {

constexpr size_t kHeader = 6;  // "Exif\0\0" before the TIFF data
// Where the block below puts its parts, from the start of the TIFF data.
constexpr uint32_t kMake = 62, kDate = 70, kIFD1 = 90, kGPS = 108, kLatitude = 150;
constexpr uint32_t kTail = 174;

// A camera's block: IFD0 with Make, Orientation 6, the GPS pointer and DateTime, then their
// values, IFD1, the GPS directory (latitude reference, latitude as three rationals whose
// bytes spell "POSITION", version) and its values, and bytes after them. Without with_gps:
// the same block as it must look once the position is removed.
std::vector<uint8_t> ExifBlock(bool big_endian, bool with_gps) {
    std::vector<uint8_t> bytes = {'E', 'x', 'i', 'f', 0, 0};
    const auto u16 = [&](uint32_t value) {
        const uint8_t high = static_cast<uint8_t>(value >> 8), low = value & 0xff;
        bytes.insert(bytes.end(), big_endian ? std::initializer_list<uint8_t>{high, low}
                                             : std::initializer_list<uint8_t>{low, high});
    };
    const auto u32 = [&](uint32_t value) {
        u16(big_endian ? value >> 16 : value & 0xffff);
        u16(big_endian ? value & 0xffff : value >> 16);
    };
    const auto text = [&](const std::string& value) {
        bytes.insert(bytes.end(), value.begin(), value.end());
    };
    const auto entry = [&](uint32_t tag, uint32_t type, uint32_t count, uint32_t value) {
        u16(tag), u16(type), u32(count);
        if (type == 3 && count == 1)
            u16(value), u16(0);
        else
            u32(value);
    };
    const auto zeros = [&](size_t count) { bytes.insert(bytes.end(), count, 0); };
    text(big_endian ? "MM" : "II"), u16(42), u32(8);
    u16(with_gps ? 4 : 3);
    entry(0x010F, 2, 8, kMake);
    entry(0x0112, 3, 1, 6);
    if (with_gps) entry(0x8825, 4, 1, kGPS);
    entry(0x0132, 2, 20, kDate);
    u32(kIFD1);
    if (!with_gps) zeros(12);
    text(std::string("Canon\0\0\0", 8)), text(std::string("2021:05:06 07:08:09\0", 20));
    u16(1), entry(0x0103, 3, 1, 6), u32(0);
    if (with_gps) {
        u16(3);
        entry(0x0001, 2, 2, 0x4E000000u >> (big_endian ? 0 : 24));  // "N\0" in place
        entry(0x0002, 5, 3, kLatitude);
        entry(0x0000, 1, 4, big_endian ? 0x02030000u : 0x00000302u);
        u32(0);
        for (int i = 0; i < 3; ++i) text("POSITION");
    } else {
        zeros(kTail - kGPS);
    }
    text("TAIL");
    return bytes;
}

class ExifLocationTest : public ::testing::TestWithParam<bool> {};

TEST_P(ExifLocationTest, TheGPSDirectoryGoesAndEveryOtherByteStays) {
    std::vector<uint8_t> block = ExifBlock(GetParam(), true);
    ASSERT_EQ(block.size(), kHeader + kTail + 4);
    EXPECT_EQ(RemoveExifLocation(block), LocationRemoval::Removed);
    EXPECT_EQ(block, ExifBlock(GetParam(), false));
    EXPECT_EQ(ReadExifOrientation(block.data(), block.size()), 6);
    // Once more: nothing left to remove.
    EXPECT_EQ(RemoveExifLocation(block), LocationRemoval::NoneFound);
    EXPECT_EQ(block, ExifBlock(GetParam(), false));
}

// Each way the block can be damaged around the position: a number of the TIFF data
// replaced, in the block's byte order; the block is left as it was.
struct Damage {
    const char* what;
    uint32_t offset;  // from the start of the TIFF data
    int width;        // 2 or 4 bytes
    uint32_t value;
};

TEST_P(ExifLocationTest, ABlockThatCannotBeReadSafelyIsTold) {
    const bool big_endian = GetParam();
    const uint32_t gps_pointer = 8 + 2 + 2 * 12;
    const std::vector<Damage> damages = {
        {"no byte order", 0, 2, 0x5858},
        {"GPS directory outside the block", gps_pointer + 8, 4, 0x7f7f7f7f},
        {"GPS directory over the first one", gps_pointer + 8, 4, 8},
        {"GPS directory over the header", gps_pointer + 8, 4, 2},
        {"GPS pointer of two values", gps_pointer + 4, 4, 2},
        {"a GPS value of unknown type", kGPS + 2 + 2, 2, 0x63},
        {"a GPS value outside the block", kGPS + 2 + 12 + 8, 4, 0x7f7f7f7f},
        {"first directory longer than the block", 8, 2, 0x7f7f},
        {"directories in a loop", kIFD1 + 2 + 12, 4, 8},
    };
    for (const Damage& damage : damages) {
        std::vector<uint8_t> block = ExifBlock(big_endian, true);
        for (int i = 0; i < damage.width; ++i) {
            const int shift = 8 * (big_endian ? damage.width - 1 - i : i);
            block[kHeader + damage.offset + i] = static_cast<uint8_t>(damage.value >> shift);
        }
        const std::vector<uint8_t> before = block;
        EXPECT_EQ(RemoveExifLocation(block), LocationRemoval::Damaged) << damage.what;
        EXPECT_EQ(block, before) << damage.what;
    }
    std::vector<uint8_t> short_block = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M'};
    EXPECT_EQ(RemoveExifLocation(short_block), LocationRemoval::Damaged);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, ExifLocationTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Motorola" : "Intel"; });

}  // namespace
}  // namespace pixmora
