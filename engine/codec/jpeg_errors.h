// The failures of decoding a JPEG file: libjpeg's own errors, and files too short for the
// picture their header claims.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace pixmora {

// A fatal libjpeg error, carrying libjpeg's message code ("Erreur JPEG #53") and, when
// libjpeg formatted one, its own message.
class EJPEG : public std::runtime_error {
public:
    explicit EJPEG(int code, std::string message = {});
    int Code() const { return code_; }
    // libjpeg's text of the error, parameters filled in; empty when the error was not
    // raised by libjpeg itself.
    const std::string& Message() const { return message_; }

private:
    int code_;
    std::string message_;
};

// A file too short to hold the picture its header claims: refused before decoding, which
// would only make a picture of that size out of nothing.
class EDamagedData : public std::runtime_error {
public:
    EDamagedData(uint64_t file_bytes, int32_t width, int32_t height);
    uint64_t FileBytes() const { return file_bytes_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

private:
    uint64_t file_bytes_;
    int32_t width_;
    int32_t height_;
};

}  // namespace pixmora
