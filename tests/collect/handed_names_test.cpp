// The message that hands names to the window already open: whole, cut, bad and too long.
#include "collect/handed_names.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pixmora {
namespace {

using Names = std::vector<std::string>;
using State = HandedNamesReader::State;

// The length follows the opening as four bytes, most significant first; shifts of 24, 16, 8 and 0
// each keep the low 8 bits. For example, a length of 9 gives the bytes 0, 0, 0, 9.
std::string Header(std::uint32_t length) {
    std::string header(kHandedNamesOpening);
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(length >> shift);
    return header;
}

TEST(HandedNamesTest, NamesComeBackWholeWhateverTheyHold) {
    // The cases are an empty list, one name, and names holding a space, a newline, a carriage
    // return, "|", a byte that is not UTF-8, and a 5001-byte name.
    const Names cases[] = {
        {},
        {"/a.jpg"},
        {"/p/a b.jpg", "/p/Trip/", "/p/\n\r|\xC3\xA9\xFF.jpg",
         std::string("/") + std::string(5000, 'x')},
    };
    for (const Names& names : cases) {
        SCOPED_TRACE(::testing::PrintToString(names));
        const std::string message = EncodeHandedNames(names);
        HandedNamesReader whole;
        EXPECT_EQ(whole.Feed(message), State::kComplete);
        EXPECT_EQ(whole.Names(), names);
        // Byte by byte, as a socket may hand it over.
        HandedNamesReader bytewise;
        // Every byte but the last must leave the reader incomplete, so no earlier NUL or partial
        // length may finish the message early.
        for (std::size_t i = 0; i + 1 < message.size(); ++i) {
            ASSERT_EQ(bytewise.Feed(message.substr(i, 1)), State::kIncomplete) << i;
        }
        EXPECT_EQ(bytewise.Feed(message.substr(message.size() - 1)), State::kComplete);
        EXPECT_EQ(bytewise.Names(), names);
    }
}

// The lengths match the bytes that follow. "/a.jpg", NUL, "b", NUL is 9 bytes, so only the
// relative "b" is at fault; 8 covers an empty last name; 6 leaves out the final NUL.
TEST(HandedNamesTest, AnythingButOneMessageOfAbsoluteNamesIsRefusedWithNothingTaken) {
    const std::string good = EncodeHandedNames({"/a.jpg", "/b.jpg"});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"another opening", "GET / HTTP/1.1\r\n\r\n"},
        {"an opening of another version", "pixmora-names/2\n" + good.substr(16)},
        {"a relative name", Header(9) + "/a.jpg" + '\0' + "b" + '\0'},
        {"an empty name", Header(8) + "/a.jpg" + '\0' + '\0'},
        {"a last name without its NUL", Header(6) + "/a.jpg"},
        {"bytes after the message", good + "/c.jpg" + '\0'},
        {"a length over the limit", Header(kHandedNamesMaxLength + 1)},
        {"the largest length", Header(0xFFFFFFFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HandedNamesReader reader;
        EXPECT_EQ(reader.Feed(c.bytes), State::kMalformed);
        EXPECT_TRUE(reader.Names().empty());
        // Nothing later makes it whole.
        EXPECT_EQ(reader.Feed(good), State::kMalformed);
        EXPECT_TRUE(reader.Names().empty());
    }
}

TEST(HandedNamesTest, AMessageCutShortStaysIncomplete) {
    const std::string message = EncodeHandedNames({"/a.jpg"});
    HandedNamesReader reader;
    EXPECT_EQ(reader.Feed(message.substr(0, message.size() - 1)), State::kIncomplete);
    EXPECT_TRUE(reader.Names().empty());
}

// Each name is 1048577 bytes. Sixteen of them go over kHandedNamesMaxLength, so encoding gives an
// empty string, while fifteen still make a message that reads back whole.
TEST(HandedNamesTest, AListOverTheLimitMakesNoMessage) {
    const std::string name = "/" + std::string(1 << 20, 'x');
    Names names(16, name);
    EXPECT_EQ(EncodeHandedNames(names), "");
    names.pop_back();
    HandedNamesReader reader;
    EXPECT_EQ(reader.Feed(EncodeHandedNames(names)), State::kComplete);
    EXPECT_EQ(reader.Names().size(), 15u);
}

}  // namespace
}  // namespace pixmora
