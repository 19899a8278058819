// The message in which a second start of the window hands its names to the window already
// open: a fixed opening, the length of the rest, then each name ended by a NUL. The window
// answers a message it has taken with kHandedNamesTaken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pixmora {

inline constexpr std::string_view kHandedNamesOpening = "pixmora-names/1\n";
// The longest list of names one message carries, in bytes: far above any selection a file
// manager hands over, and a bound on what a window keeps for a message.
inline constexpr std::uint32_t kHandedNamesMaxLength = 16u << 20;
inline constexpr std::string_view kHandedNamesTaken = "taken\n";

// The message for `names`, every one absolute, none empty or holding a NUL. A list too long
// for one message gives "".
std::string EncodeHandedNames(const std::vector<std::string>& names);

// Reads one message as its bytes come. Anything but a whole message of absolute names,
// nothing after it, is refused at once and nothing of it is taken.
class HandedNamesReader {
public:
    enum class State { kIncomplete, kComplete, kMalformed };

    // Takes the next bytes and tells where the message stands.
    State Feed(std::string_view bytes);
    State Current() const { return state_; }
    // The names, in order, once the message is complete.
    const std::vector<std::string>& Names() const { return names_; }

private:
    State Refuse();
    State Finish();

    State state_ = State::kIncomplete;
    std::string buffer_;
    std::uint32_t length_ = 0;
    bool length_known_ = false;
    std::vector<std::string> names_;
};

}  // namespace pixmora
