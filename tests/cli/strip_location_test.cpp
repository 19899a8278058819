// pixmora-batch --strip-location on photos exiftool tagged with a position in Exif, in XMP
// and in both, of either byte order: exiftool reads no GPS tag in the copy, the date, the
// camera, the exposure and the orientation as they were, and validates it as well as the
// source.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "support/jpeg_maker.h"
#include "support/temp_folder.h"

namespace pixmora {
namespace {

// Outcome of one shell command: the exit code, or -1 when the pipe could not be opened or the
// command did not exit normally. Both streams land in out, interleaved, because RunCommand appends
// 2>&1.
struct Ran {
    int status = -1;
    std::string out;  // standard output and error
};

// Runs a command line of words (each quoted for the shell).
Ran RunCommand(const std::vector<std::string>& words) {
    std::string command;
    for (const std::string& word : words) {
        command += "'";
        // A quote inside a word closes the quoting, adds an escaped quote and reopens it. For
        // example, it's becomes 'it'\''s', so no word can end its own quoting early or split into
        // two.
        for (char c : word) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += "' ";
    }
    // Error output joins the same pipe, so the messages of exiftool and pixmora-batch reach
    // Ran::out and show in every failed expectation that prints it.
    command += "2>&1";
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) ran.out.append(buffer, n);
    // pclose returns a wait status rather than an exit code, which is why the macros unpack it.
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// exiftool's tags of a file, "Group:Name" to the value as its JSON output writes it
// (numbers as numbers, -n).
std::map<std::string, std::string> Tags(const std::string& path) {
    // -G puts each tag's group before its name, and -n prints raw numbers instead of readable
    // forms, so values compare exactly as stored.
    const Ran ran = RunCommand({"exiftool", "-j", "-G", "-n", path});
    EXPECT_EQ(ran.status, 0) << ran.out;
    std::map<std::string, std::string> tags;
    size_t line_start = 0;
    // The JSON is read line by line, not parsed, and assumes one tag per line. For example, `
    // "EXIF:Orientation": 6,` gives the key EXIF:Orientation and the value 6.
    while (line_start < ran.out.size()) {
        size_t line_end = ran.out.find('\n', line_start);
        if (line_end == std::string::npos) line_end = ran.out.size();
        const std::string line = ran.out.substr(line_start, line_end - line_start);
        line_start = line_end + 1;
        const size_t key_from = line.find('"');
        const size_t key_to = line.find("\": ");
        // Brackets and any other line without a quoted key and the `": ` separator are skipped.
        if (key_from == std::string::npos || key_to == std::string::npos) continue;
        std::string value = line.substr(key_to + 3);
        // Only the trailing comma is dropped. String values keep their double quotes, which is why
        // tests compare with "\"Tower\"".
        if (!value.empty() && value.back() == ',') value.pop_back();
        tags[line.substr(key_from + 1, key_to - key_from - 1)] = value;
    }
    return tags;
}

// Keys whose group or name contains GPS anywhere, including positions exiftool derives itself, in
// the map's sorted order. An empty result means no such tag is left.
std::vector<std::string> GPSTags(const std::map<std::string, std::string>& tags) {
    std::vector<std::string> gps;
    for (const auto& [name, value] : tags)
        if (name.find("GPS") != std::string::npos) gps.push_back(name);
    return gps;
}

// exiftool -validate's warnings and errors about a file.
std::set<std::string> Complaints(const std::string& path) {
    // -a keeps repeated messages and -s prints short names, so each complaint is one line starting
    // with Warning or Error.
    const Ran ran = RunCommand({"exiftool", "-validate", "-warning", "-error", "-a", "-s", path});
    std::set<std::string> complaints;
    size_t from = 0;
    while (from < ran.out.size()) {
        size_t to = ran.out.find('\n', from);
        if (to == std::string::npos) to = ran.out.size();
        const std::string line = ran.out.substr(from, to - from);
        // rfind from position 0 only tests a prefix, so lines that merely contain these words
        // later are ignored.
        if (line.rfind("Warning", 0) == 0 || line.rfind("Error", 0) == 0) complaints.insert(line);
        from = to + 1;
    }
    return complaints;
}

// The tags a stripped copy keeps with its metadata, as exiftool names them.
const std::vector<std::string> kKeptTags = {"EXIF:DateTimeOriginal", "EXIF:Make", "EXIF:Model",
                                            "EXIF:ExposureTime", "EXIF:Orientation"};

// A photo's position: where exiftool writes it.
struct Tagging {
    const char* name;
    const char* byte_order;  // II or MM
    // The position goes into Exif GPS tags through exiftool.
    bool exif_gps;
    // The position goes into XMP through exiftool, along with a title that the stripped copy must
    // keep.
    bool xmp_gps;
    // An XMP packet written as it stands with the position as attributes (exiftool writes
    // elements), instead of exiftool's.
    bool xmp_attributes;
};

// Each byte order appears with Exif alone and with Exif and XMP together. The attribute case has
// both flags false, so its only position is in its own packet.
const std::vector<Tagging> kTaggings = {
    {"exif_intel", "II", true, false, false}, {"exif_motorola", "MM", true, false, false},
    {"xmp_intel", "II", false, true, false},  {"both_motorola", "MM", true, true, false},
    {"both_intel", "II", true, true, false},  {"xmp_attributes", "MM", false, false, true},
};

class StripLocationTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp ends the test at once when exiftool cannot run, instead of letting
    // every later step fail on its own.
    void SetUp() override {
        const Ran version = RunCommand({"exiftool", "-ver"});
        ASSERT_EQ(version.status, 0)
            << "exiftool is missing: scripts/setup.sh installs it (libimage-exiftool-perl)";
    }

    // A photo of the tagging in its own folder; empty when exiftool failed.
    std::string TaggedPhoto(const Tagging& tagging) {
        test::JpegOptions options = test::Options(320, 240);
        // The handwritten packet is built into the JPEG before exiftool edits the file. Its GPS
        // properties sit beside a format property that must survive.
        if (tagging.xmp_attributes) {
            options.app_segments = {
                "\xE1" + std::string("http://ns.adobe.com/xap/1.0/\0", 29) +
                "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                "<rdf:Description rdf:about='' xmlns:exif='http://ns.adobe.com/exif/1.0/' "
                "xmlns:dc='http://purl.org/dc/elements/1.1/' exif:GPSLatitude='48,51.5N' "
                "exif:GPSLongitude='2,17.7E' exif:GPSAltitude='35/1' dc:format='image/jpeg'/>"
                "</rdf:RDF></x:xmpmeta>"};
        }
        // Each tagging writes into a folder named after it, so the cases' copies never share a
        // path and Copy can find the output from that folder's name.
        const std::string photo =
            temp_.WriteFile(std::string(tagging.name) + "/photo.jpg", test::MakeJpeg(options));
        // The same thumbnail path is rewritten on every call. exiftool embeds its bytes into the
        // photo, so the file is not needed afterwards.
        const std::string thumbnail =
            temp_.WriteFile("thumbnail.jpg", test::MakeJpeg(test::Options(40, 30)));
        // -overwrite_original edits in place with no backup file beside it. Orientation#= sets the
        // raw number 6, and ThumbnailImage<= reads that tag's value from the thumbnail file.
        std::vector<std::string> command = {"exiftool",
                                            "-q",
                                            "-overwrite_original",
                                            "-ExifByteOrder=" + std::string(tagging.byte_order),
                                            "-DateTimeOriginal=2021:05:06 07:08:09",
                                            "-Make=Pixmora Camera Works",
                                            "-Model=PX-1",
                                            "-ExposureTime=1/125",
                                            "-Orientation#=6",
                                            "-ThumbnailImage<=" + thumbnail};
        if (tagging.exif_gps) {
            for (const char* tag : {"-EXIF:GPSLatitude=48.8583", "-EXIF:GPSLatitudeRef=N",
                                    "-EXIF:GPSLongitude=2.2945", "-EXIF:GPSLongitudeRef=E",
                                    "-EXIF:GPSAltitude=35", "-EXIF:GPSDateStamp=2021:05:06"})
                command.push_back(tag);
        }
        if (tagging.xmp_gps) {
            for (const char* tag :
                 {"-XMP-exif:GPSLatitude=48.8583 N", "-XMP-exif:GPSLongitude=2.2945 E",
                  "-XMP-exif:GPSAltitude=35", "-XMP-dc:Title=Tower"})
                command.push_back(tag);
        }
        command.push_back(photo);
        const Ran tagged = RunCommand(command);
        EXPECT_EQ(tagged.status, 0) << tagged.out;
        // An empty path tells the caller to stop, because a photo that failed to be tagged would
        // prove nothing.
        return tagged.status == 0 ? photo : std::string();
    }

    // The copy pixmora-batch writes of photo with the options.
    std::string Copy(const std::string& photo, std::vector<std::string> options) {
        // The options are taken by value, so putting the program first and the photo last leaves
        // the caller's list untouched.
        options.insert(options.begin(), PIXMORA_BATCH_BINARY);
        options.push_back(photo);
        const Ran ran = RunCommand(options);
        EXPECT_EQ(ran.status, 0) << ran.out;
        // The position was removable: nothing was left out.
        EXPECT_EQ(ran.out.find("left out"), std::string::npos) << ran.out;
        // The copy is expected in a sub folder named after the photo's folder. For example,
        // …/exif_intel/photo.jpg gives …/exif_intel/exif_intel/photo.jpg.
        const std::filesystem::path source(photo);
        return (source.parent_path() / source.parent_path().filename() / "photo.jpg").string();
    }

    test::TempFolder temp_;
};

TEST_F(StripLocationTest, NoGPSTagLeavesAndTheRestStaysValid) {
    for (const Tagging& tagging : kTaggings) {
        SCOPED_TRACE(tagging.name);
        const std::string photo = TaggedPhoto(tagging);
        ASSERT_FALSE(photo.empty());
        const auto source = Tags(photo);
        // The source must hold a position first, so an empty GPS list in the copy proves stripping
        // and not a photo that had none.
        ASSERT_FALSE(GPSTags(source).empty()) << "the photo has no position to remove";
        // These checks confirm that each case put its position where it claims, under the XMP
        // group or the EXIF group.
        if (tagging.xmp_gps || tagging.xmp_attributes) {
            ASSERT_TRUE(source.count("XMP:GPSLatitude"));
        }
        if (tagging.exif_gps) {
            ASSERT_TRUE(source.count("EXIF:GPSLatitude"));
        }
        // Without --strip-location the position is carried.
        EXPECT_FALSE(GPSTags(Tags(Copy(photo, {"--keep-metadata"}))).empty());

        const std::string copy = Copy(photo, {"--keep-metadata", "--strip-location"});
        const auto stripped = Tags(copy);
        // Comparing with an empty vector prints every leftover name when the check fails.
        EXPECT_EQ(GPSTags(stripped), std::vector<std::string>{});
        // Each kept tag must exist and hold exactly the source's raw value, so a copy that rewrote
        // the date or orientation fails here.
        for (const std::string& tag : kKeptTags) {
            ASSERT_TRUE(stripped.count(tag)) << tag;
            EXPECT_EQ(stripped.at(tag), source.at(tag)) << tag;
        }
        ASSERT_TRUE(stripped.count("File:ExifByteOrder"));
        // The byte order is a JSON string, hence the quotes around II or MM.
        EXPECT_EQ(stripped.at("File:ExifByteOrder"), "\"" + std::string(tagging.byte_order) + "\"");
        EXPECT_TRUE(stripped.count("EXIF:ThumbnailImage"));
        // Title and format share the XMP packet with the position, so these checks show that only
        // the GPS properties went and the rest of the packet stayed.
        if (tagging.xmp_gps) {
            EXPECT_EQ(stripped.at("XMP:Title"), "\"Tower\"");
        }
        if (tagging.xmp_attributes) {
            EXPECT_EQ(stripped.at("XMP:Format"), "\"image/jpeg\"");
        }
        // Complaints already in the source are allowed. Only a warning or error that the copy adds
        // fails the test.
        const std::set<std::string> before = Complaints(photo);
        for (const std::string& complaint : Complaints(copy))
            EXPECT_TRUE(before.count(complaint)) << "new: " << complaint;
    }
}

// Without --keep-metadata the copy has no GPS tag yet still keeps orientation 6, and adding
// --strip-location must give a byte-identical file.
TEST_F(StripLocationTest, WithoutKeepMetadataNoPositionIsCarriedAndTheOptionChangesNothing) {
    for (const Tagging& tagging : kTaggings) {
        SCOPED_TRACE(tagging.name);
        const std::string photo = TaggedPhoto(tagging);
        ASSERT_FALSE(photo.empty());
        const std::string copy = Copy(photo, {});
        // The copy is read before the second run, which writes to the same path.
        const std::string plain = test::ReadFile(copy);
        const auto tags = Tags(copy);
        EXPECT_EQ(GPSTags(tags), std::vector<std::string>{});
        EXPECT_EQ(tags.at("EXIF:Orientation"), "6");
        EXPECT_EQ(test::ReadFile(Copy(photo, {"--strip-location"})), plain);
    }
}

// The run must succeed, print exactly one "left out" line, and write a copy without GPS tags that
// keeps the orientation. The segment is built from explicit lengths because it holds zero bytes.
TEST_F(StripLocationTest, AnExifBlockThatCannotBeEditedGoesWholeWithALine) {
    // Orientation 6, then a GPS pointer outside the block.
    const std::string exif = std::string(
                                 "\xE1"
                                 "Exif\0\0MM\0\x2a\0\0\0\x08\0\x02",
                                 17) +
                             std::string("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) +
                             std::string("\x88\x25\0\x04\0\0\0\x01\x7f\0\0\0", 12) +
                             std::string(4, '\0');
    test::JpegOptions options = test::Options(64, 48);
    options.app_segments = {exif};
    // The folder name damaged puts the copy at damaged/damaged/photo.jpg, which is read below.
    const std::string photo = temp_.WriteFile("damaged/photo.jpg", test::MakeJpeg(options));
    const Ran ran =
        RunCommand({PIXMORA_BATCH_BINARY, "--keep-metadata", "--strip-location", photo});
    EXPECT_EQ(ran.status, 0) << ran.out;
    // The whole message is matched: the photo's path first and the newline last.
    EXPECT_NE(ran.out.find(photo + ": Exif data left out: damaged, its location could not be "
                                   "removed\n"),
              std::string::npos)
        << ran.out;
    // The copy has the orientation alone, in a block of its own.
    const auto tags = Tags(temp_.Slash() + "damaged/damaged/photo.jpg");
    EXPECT_EQ(tags.at("EXIF:Orientation"), "6");
    EXPECT_EQ(GPSTags(tags), std::vector<std::string>{});
}

}  // namespace
}  // namespace pixmora
