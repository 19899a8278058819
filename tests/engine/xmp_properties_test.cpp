// Location properties cut out of XMP packets as elements and as attributes, the rest of the
// text kept as it was; packets that are not plain XML are refused untouched.
#include "engine/codec/xmp_properties.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pixmora {
namespace {

// One case: the label printed on failure, the fragment placed between head and tail, and the
// fragment the edit must leave.
struct Edit {
    const char* what;
    std::string packet;
    std::string kept;  // the packet once edited
};

// Adapts IsLocationProperty into the predicate that RemoveXMPProperties is given, so each test
// asks the same question of every property name.
bool Location(std::string_view name) { return IsLocationProperty(name); }

TEST(XMPPropertiesTest, LocationPropertiesGoAsElementsAndAsAttributes) {
    // Head and tail wrap every fragment into a whole packet. The expected text gets the same
    // wrapping, so the packet processing instruction and the xmpmeta element must come through
    // byte for byte.
    const std::string head = "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta>";
    const std::string tail = "</x:xmpmeta><?xpacket end='w'?>";
    const std::vector<Edit> edits = {
        {"attributes, either quote",
         "<rdf:Description rdf:about='' exif:GPSLatitude=\"48,51.5N\"\n"
         "  exif:GPSLongitude='2,17.7E' exif:DateTimeOriginal=\"2021\"/>",
         "<rdf:Description rdf:about='' exif:DateTimeOriginal=\"2021\"/>"},
        {"elements with their indentation",
         "<rdf:Description>\n  <exif:GPSLatitude>48,51.5N</exif:GPSLatitude>\n"
         "  <exif:Make>Canon</exif:Make>\n  <exif:GPSAltitude/>\n</rdf:Description>",
         "<rdf:Description>\n  <exif:Make>Canon</exif:Make>\n</rdf:Description>"},
        {"an element with all it holds",
         "<a><exif:GPSAreaInformation><rdf:Alt><rdf:li xml:lang='x-default'>Tower</rdf:li>"
         "</rdf:Alt></exif:GPSAreaInformation><dc:title>T</dc:title></a>",
         "<a><dc:title>T</dc:title></a>"},
        {"inside a structure, other schemas too",
         "<rdf:li Iptc4xmpExt:City='Paris' exif:GPSLatitude='1' drone-dji:GpsLongitude='2'"
         " my:CameraLatitude='3'/>",
         "<rdf:li Iptc4xmpExt:City='Paris'/>"},
        {"a > in a value, markup in comments and CDATA",
         "<d dc:title='a > b' exif:GPSAltitude='35'><!-- <exif:GPSLatitude> -->"
         "<x><![CDATA[<exif:GPSLatitude>]]></x></d>",
         "<d dc:title='a > b'><!-- <exif:GPSLatitude> --><x><![CDATA[<exif:GPSLatitude>]]></x>"
         "</d>"},
        {"nothing to remove", "<d dc:title='GPS off'>longitude</d>",
         "<d dc:title='GPS off'>longitude</d>"},
    };
    // Each case starts from a fresh packet and a fresh removed flag, so no case depends on what an
    // earlier one changed.
    for (const Edit& edit : edits) {
        std::string packet = head + edit.packet + tail;
        bool removed = false;
        EXPECT_TRUE(RemoveXMPProperties(packet, Location, removed)) << edit.what;
        EXPECT_EQ(packet, head + edit.kept + tail) << edit.what;
        // Removed must be true exactly when the text changed. In "nothing to remove", the 'GPS' in
        // a value and 'longitude' in text are not property names, so the flag must stay false.
        EXPECT_EQ(removed, edit.packet != edit.kept) << edit.what;
    }
}

// These are cut off, unbalanced, unquoted or DOCTYPE-bearing texts. Each must be refused with the
// packet untouched, and without the head and tail of the other test.
TEST(XMPPropertiesTest, APacketThatIsNotPlainXMLIsLeftAsItWas) {
    const std::vector<std::string> packets = {
        "<!DOCTYPE x [<!ENTITY e 'exif:GPSLatitude'>]><x exif:GPSLatitude='1'/>",
        "<x><exif:GPSLatitude>1</x>",
        "<x><exif:GPSLatitude>1</exif:GPSLatitude>",
        "<x exif:GPSLatitude='1/>",
        "<x exif:GPSLatitude=1/>",
        "<x><!-- exif:GPSLatitude </x>",
        "<x exif:GPSLatitude='1'",
        "<x></y>",
    };
    for (const std::string& text : packets) {
        std::string packet = text;
        // Removed starts true, so a false afterwards proves that a refusal clears the flag rather
        // than leaving it as it was.
        bool removed = true;
        EXPECT_FALSE(RemoveXMPProperties(packet, Location, removed)) << text;
        EXPECT_EQ(packet, text);
        EXPECT_FALSE(removed) << text;
    }
}

}  // namespace
}  // namespace pixmora
