// Taking properties out of an XMP packet as text, so that the rest of it stays byte for
// byte as it was.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pixmora {

// Whether a property's local name (after its prefix) names a geographic position:
// exif:GPSLatitude and the other GPS tags, any GPS... or Gps... property of another
// schema, and any ...Latitude or ...Longitude.
bool IsLocationProperty(std::string_view local_name);

// Whether text mentions such a name anywhere, ignoring case.
bool MentionsLocation(std::string_view text);

// Removes from packet (UTF-8 XML) every element whose local name unwanted accepts, with
// all it holds and the white space before it, and every such attribute. Returns false,
// packet unchanged, when the packet is not XML that can be edited safely this way (a
// document type, which could define entities; a tag or element left open; end tags that
// do not match). removed tells whether anything was taken out.
bool RemoveXMPProperties(std::string& packet,
                         const std::function<bool(std::string_view local_name)>& unwanted,
                         bool& removed);

}  // namespace pixmora
