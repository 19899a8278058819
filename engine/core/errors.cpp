// Texts of the engine's file and memory failures.
#include "engine/core/errors.h"

#include <cstring>

namespace pixmora {

namespace {

std::string FileErrorText(const char* prefix, const std::string& path, const std::string& reason) {
    // For example, path a.jpg with reason "not a regular file" gives: Impossible d'ouvrir le
    // fichier "a.jpg". not a regular file
    return prefix + ('"' + path + '"') + ". " + reason;
}

constexpr char kOpenPrefix[] = "Impossible d'ouvrir le fichier ";

}  // namespace

// The system's text for error_number becomes the stored reason.
EFOpenError::EFOpenError(const std::string& path, int error_number)
    : EFOpenError(path, error_number, std::strerror(error_number)) {}

EFOpenError::EFOpenError(const std::string& path, int error_number, const std::string& reason)
    : std::runtime_error(FileErrorText(kOpenPrefix, path, reason)),
      error_number_(error_number),
      path_(path),
      reason_(reason) {}

// Error number 0 marks a refusal of the program's own, told by the reason text.
ENotRegularFile::ENotRegularFile(const std::string& path)
    : EFOpenError(path, 0, "not a regular file") {}

EFCreateError::EFCreateError(const std::string& path, int error_number)
    : std::runtime_error(
          FileErrorText("Impossible de créer le fichier ", path, std::strerror(error_number))),
      error_number_(error_number),
      path_(path) {}

EOutOfMemory::EOutOfMemory() : std::runtime_error("Mémoire insuffisante") {}

// The limit is kept both in the text and in Limit().
ESizeLimitExceeded::ESizeLimitExceeded(uint64_t limit)
    : std::runtime_error("does not fit in " + std::to_string(limit) + " bytes even at quality 1"),
      limit_(limit) {}

}  // namespace pixmora
