// Texts of the JPEG decoding failures.
#include "engine/codec/jpeg_errors.h"

#include <utility>

namespace pixmora {

// what() carries only the number, e.g. code 53 gives "Erreur JPEG #53"; libjpeg's wording stays in
// message_.
EJPEG::EJPEG(int code, std::string message)
    : std::runtime_error("Erreur JPEG #" + std::to_string(code)),
      code_(code),
      message_(std::move(message)) {}

// what() reads, for example, "1200 bytes cannot hold a 4000 x 3000 picture".
EDamagedData::EDamagedData(uint64_t file_bytes, int32_t width, int32_t height)
    : std::runtime_error(std::to_string(file_bytes) + " bytes cannot hold a " +
                         std::to_string(width) + " x " + std::to_string(height) + " picture"),
      file_bytes_(file_bytes),
      width_(width),
      height_(height) {}

}  // namespace pixmora
