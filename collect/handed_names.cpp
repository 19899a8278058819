// The message of handed names.
#include "collect/handed_names.h"

#include <algorithm>

namespace pixmora {

namespace {

constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kHeaderBytes = kHandedNamesOpening.size() + kLengthBytes;

}  // namespace

std::string EncodeHandedNames(const std::vector<std::string>& names) {
    std::string body;
    for (const std::string& name : names) {
        body += name;
        body += '\0';
    }
    if (body.size() > kHandedNamesMaxLength) return "";
    const auto length = static_cast<std::uint32_t>(body.size());
    std::string message(kHandedNamesOpening);
    for (int shift = 24; shift >= 0; shift -= 8) {
        message += static_cast<char>((length >> shift) & 0xFF);
    }
    return message + body;
}

HandedNamesReader::State HandedNamesReader::Feed(std::string_view bytes) {
    if (state_ != State::kIncomplete) {
        // Bytes after a whole message are not part of any.
        return bytes.empty() ? state_ : Refuse();
    }
    // Never more than the message says it holds: bytes past it are refused, not kept.
    if (length_known_ && bytes.size() > kHeaderBytes + length_ - buffer_.size()) return Refuse();
    buffer_.append(bytes.data(), bytes.size());
    if (!length_known_) {
        const std::size_t opening = std::min(buffer_.size(), kHandedNamesOpening.size());
        if (buffer_.compare(0, opening, kHandedNamesOpening.substr(0, opening)) != 0) {
            return Refuse();
        }
        if (buffer_.size() < kHeaderBytes) return state_;
        length_ = 0;
        for (std::size_t i = kHandedNamesOpening.size(); i < kHeaderBytes; ++i) {
            length_ = (length_ << 8) | static_cast<unsigned char>(buffer_[i]);
        }
        if (length_ > kHandedNamesMaxLength) return Refuse();
        length_known_ = true;
        if (buffer_.size() > kHeaderBytes + length_) return Refuse();
    }
    if (buffer_.size() < kHeaderBytes + length_) return state_;
    return Finish();
}

HandedNamesReader::State HandedNamesReader::Refuse() {
    buffer_.clear();
    buffer_.shrink_to_fit();
    names_.clear();
    state_ = State::kMalformed;
    return state_;
}

HandedNamesReader::State HandedNamesReader::Finish() {
    const std::string_view body = std::string_view(buffer_).substr(kHeaderBytes);
    if (!body.empty() && body.back() != '\0') return Refuse();
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < body.size()) {
        const std::size_t end = body.find('\0', start);
        const std::string_view name = body.substr(start, end - start);
        // A name the sender could not have meant: nothing, or one that depends on a working
        // folder the window does not share.
        if (name.empty() || name.front() != '/') return Refuse();
        names.emplace_back(name);
        start = end + 1;
    }
    names_ = std::move(names);
    buffer_.clear();
    buffer_.shrink_to_fit();
    state_ = State::kComplete;
    return state_;
}

}  // namespace pixmora
