// The picture kind of a file by its extension.
#include "engine/codec/picture_kind.h"

#include <algorithm>
#include <cctype>

#include "engine/files/file_entry.h"

namespace pixmora {

namespace {

// The file name's extension, without its dot; "" when it has none.
std::string ExtensionOf(const std::string& path) {
    const std::string name = ExtractName(path, true);
    // The last dot decides: "photo.final.JPG" gives "JPG", while a name ending in a dot, or one
    // with no dot, gives "".
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

PictureKind PictureKindOf(const std::string& path) {
    std::string lower = ExtensionOf(path);
    // Each byte is lowercased through unsigned char, because tolower on a negative char is
    // undefined; "JPEG" then matches "jpeg".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "jpg" || lower == "jpeg") return PictureKind::Jpeg;
    if (lower == "bmp") return PictureKind::Bitmap;
    if (lower == "ico") return PictureKind::Icon;
    if (lower == "emf" || lower == "wmf") return PictureKind::Metafile;
    // Any other extension, including an empty one, fails with the extension kept for the message.
    throw UnknownPictureKind(path);
}

EUnknownPictureKind::EUnknownPictureKind(const std::string& extension)
    : EInvalidGraphic("Extension de fichier image inconnue (." + extension + ")"),
      extension_(extension) {}

EUnknownPictureKind UnknownPictureKind(const std::string& path) {
    return EUnknownPictureKind(ExtensionOf(path));
}

}  // namespace pixmora
