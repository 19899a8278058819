// A load that strips the location: what it keeps of each kind of carried segment, what it
// leaves out whole and the notes that say so, and the orientation a copy keeps all the same.
#include "engine/codec/metadata_location.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/jpeg_image.h"
#include "support/jpeg_maker.h"
#include "support/temp_folder.h"

namespace pixmora {
namespace {

constexpr char kApp1 = '\xE1', kApp13 = '\xED', kComment = '\xFE';
const std::string kXMP("http://ns.adobe.com/xap/1.0/\0", 29);
const std::string kExtendedXMP("http://ns.adobe.com/xmp/extension/\0", 35);
const std::string kGUID = "0123456789ABCDEF0123456789ABCDEF";

// A part of an extended XMP packet of the GUID: its full length, offset and bytes.
std::string ExtendedPart(const std::string& guid, size_t length, size_t offset,
                         const std::string& part) {
    std::string data = kExtendedXMP + guid;
    for (size_t number : {length, offset})
        for (int shift = 24; shift >= 0; shift -= 8) data += static_cast<char>(number >> shift);
    return data + part;
}

// A Photoshop resource: 8BIM, its id, an empty name, its size and data (padded).
std::string Resource(int id, const std::string& data) {
    std::string resource = "8BIM";
    resource += static_cast<char>(id >> 8), resource += static_cast<char>(id & 0xff);
    resource += std::string(2, '\0');
    for (int shift = 24; shift >= 0; shift -= 8)
        resource += static_cast<char>(data.size() >> shift);
    return resource + data + (data.size() % 2 ? std::string(1, '\0') : "");
}

// Exif with orientation 6 first, then a GPS pointer outside the block: the orientation
// reads, the position cannot be removed safely.
std::string DamagedExif() {
    return std::string("Exif\0\0MM\0\x2a\0\0\0\x08\0\x02", 16) +
           std::string("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) +
           std::string("\x88\x25\0\x04\0\0\0\x01\x7f\0\0\0", 12) + std::string(4, '\0');
}

struct Carried {
    std::vector<std::string> segments;  // marker and data
    std::vector<std::string> notes;
};

Carried LoadStripped(const std::vector<std::string>& segments, TJPEGImage& image) {
    test::JpegOptions options = test::Options(32, 24);
    options.app_segments = segments;
    const std::string jpeg = test::MakeJpeg(options);
    image.SetSaveChoices({90, true, true});
    image.LoadFromMemory(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size());
    Carried carried;
    for (const TMetadataSegment& segment : *image.Metadata())
        carried.segments.push_back(static_cast<char>(segment.marker) +
                                   std::string(segment.data.begin(), segment.data.end()));
    carried.notes = image.MetadataNotes();
    return carried;
}

TEST(MetadataLocationTest, ExtendedXMPWithAPositionGoesWithItsPointer) {
    // The property's name is split between the two parts.
    const std::string whole = "<x><exif:GPSLatitude>1</exif:GPSLatitude></x>";
    const std::string first = ExtendedPart(kGUID, whole.size(), 0, whole.substr(0, 10));
    const std::string second = ExtendedPart(kGUID, whole.size(), 10, whole.substr(10));
    const std::string other_guid(32, 'F');
    const std::string harmless = ExtendedPart(other_guid, 4, 0, "<y/>");
    const std::string main = kXMP + "<d xmpNote:HasExtendedXMP='" + kGUID + "' dc:title='T'/>";
    TJPEGImage image;
    const Carried carried =
        LoadStripped({kApp1 + main, kApp1 + second, kApp1 + first, kApp1 + harmless}, image);
    EXPECT_EQ(carried.segments,
              (std::vector<std::string>{kApp1 + kXMP + "<d dc:title='T'/>", kApp1 + harmless}));
    EXPECT_EQ(carried.notes,
              std::vector<std::string>{"extended XMP left out: its location could not be removed"});
}

TEST(MetadataLocationTest, PhotoshopLosesItsCopiesOfExifAndXMPOnly) {
    const std::string iptc = Resource(0x0404, std::string("\x1c\x02\x78\0\x03"
                                                          "Cap",
                                                          8));
    const std::string photoshop = std::string("Photoshop 3.0\0", 14) + iptc +
                                  Resource(0x0422, "Exif GPS") + Resource(0x0424, "<x/>") +
                                  Resource(0x040C, "thumb");
    TJPEGImage image;
    const Carried carried = LoadStripped({kApp13 + photoshop}, image);
    EXPECT_EQ(carried.segments,
              std::vector<std::string>{kApp13 + std::string("Photoshop 3.0\0", 14) + iptc +
                                       Resource(0x040C, "thumb")});
    EXPECT_TRUE(carried.notes.empty());
}

TEST(MetadataLocationTest, WhatCannotBeEditedGoesWholeWithANote) {
    const std::string xmp = kXMP + "<!DOCTYPE d><d exif:GPSLatitude='1'/>";
    const std::string plain_xmp = kXMP + "<!DOCTYPE d><d dc:title='T'/>";
    const std::string photoshop =
        std::string("Photoshop 3.0\0", 14) +
        std::string("8BIM\x04\x04\0\0\x7f\0\0\0", 12);  // longer than the segment
    const std::string comment = kComment + std::string("at 48N 2E");
    TJPEGImage image;
    const Carried carried = LoadStripped(
        {kApp1 + DamagedExif(), kApp1 + xmp, kApp1 + plain_xmp, kApp13 + photoshop, comment},
        image);
    // A packet that mentions no position stays as it is; comments are the user's text.
    EXPECT_EQ(carried.segments, (std::vector<std::string>{kApp1 + plain_xmp, comment}));
    EXPECT_EQ(carried.notes,
              (std::vector<std::string>{
                  "Exif data left out: damaged, its location could not be removed",
                  "XMP left out: not plain XML, its location could not be removed",
                  "Photoshop data left out: damaged, its location could not be removed"}));
    // The copy stays upright without the source's Exif.
    EXPECT_EQ(image.Orientation(), 6);
    test::TempFolder temp;
    TPixelBuffer pixels;
    pixels.SetSize(8, 8);
    image.SavePictureToFile(pixels, temp.Slash() + "copy.jpg");
    TJPEGImage copy;
    copy.LoadFromFile(temp.Slash() + "copy.jpg");
    EXPECT_EQ(copy.Orientation(), 6);
}

}  // namespace
}  // namespace pixmora
