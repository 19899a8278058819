// A small XML scanner: tags, attributes, comments, processing instructions and CDATA
// sections, enough to cut whole elements and attributes out of an XMP packet.
#include "engine/codec/xmp_properties.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace pixmora {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// A name stops at white space or at a character that ends a tag or starts a value, so "<a/>" gives
// "a".
bool EndsName(char c) { return IsSpace(c) || c == '>' || c == '/' || c == '='; }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char a, char b) { return Lower(a) == Lower(b); }) != text.end();
}

// Everything after the last colon: "exif:GPSLatitude" gives "GPSLatitude", and a name without a
// colon is returned unchanged.
std::string_view LocalName(std::string_view name) {
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

struct OpenElement {
    // A view into the packet, compared with end-tag names.
    std::string_view name;
    // Where its cut starts when the element goes whole; npos when it stays.
    size_t cut_from = std::string_view::npos;
};

using Cut = std::pair<size_t, size_t>;

}  // namespace

bool IsLocationProperty(std::string_view local_name) {
    // Only a leading "gps" counts, so "GPSAltitude" matches but "AltitudeGPS" does not; latitude
    // and longitude match anywhere.
    return StartsWithNoCase(local_name, "gps") || ContainsNoCase(local_name, "latitude") ||
           ContainsNoCase(local_name, "longitude");
}

bool MentionsLocation(std::string_view text) {
    return ContainsNoCase(text, "gps") || ContainsNoCase(text, "latitude") ||
           ContainsNoCase(text, "longitude");
}

bool RemoveXMPProperties(std::string& packet,
                         const std::function<bool(std::string_view local_name)>& unwanted,
                         bool& removed) {
    // Cleared first, so every early false return leaves it false.
    removed = false;
    // Views into packet stay valid because packet is only replaced after the scan.
    const std::string_view text(packet);
    std::vector<Cut> cuts;
    std::vector<OpenElement> open;
    size_t cutting = 0;  // open elements inside one that goes whole, itself included
    size_t pos = 0;
    // Bounds the walk back over white space, so a cut never reaches into the tag before.
    size_t text_start = 0;  // where the text before the next tag starts
    // Skips to after the end of a construct opened at start; false when it never ends.
    const auto skip_to = [&](size_t start, std::string_view end) {
        const size_t found = text.find(end, start);
        if (found == std::string_view::npos) return false;
        pos = found + end.size();
        return true;
    };
    for (;;) {
        const size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos) break;
        const std::string_view rest = text.substr(lt);
        // Processing instructions, comments and CDATA are skipped whole, so a '<' inside them is
        // never taken for a tag; an unterminated one refuses the packet.
        if (rest.substr(0, 2) == "<?") {
            if (!skip_to(lt + 2, "?>")) return false;
        } else if (rest.substr(0, 4) == "<!--") {
            if (!skip_to(lt + 4, "-->")) return false;
        } else if (rest.substr(0, 9) == "<![CDATA[") {
            if (!skip_to(lt + 9, "]]>")) return false;
        } else if (rest.substr(0, 2) == "<!") {
            // Any other "<!" construct, such as a document type, refuses the packet.
            return false;
        } else if (rest.substr(0, 2) == "</") {
            const size_t gt = text.find('>', lt);
            if (gt == std::string_view::npos) return false;
            // Trailing white space is trimmed, so "</rdf:li >" gives "rdf:li"; leading space is
            // not, so "</ a>" matches no open element.
            std::string_view name = text.substr(lt + 2, gt - lt - 2);
            while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
            if (open.empty() || open.back().name != name) return false;
            if (open.back().cut_from != std::string_view::npos)
                cuts.emplace_back(open.back().cut_from, gt + 1);
            // Each element opened while cutting was positive incremented it, so each end tag
            // inside a removed element balances one increment.
            if (cutting > 0) --cutting;
            open.pop_back();
            pos = gt + 1;
        } else {
            size_t i = lt + 1;
            while (i < text.size() && !EndsName(text[i])) ++i;
            const std::string_view name = text.substr(lt + 1, i - lt - 1);
            if (name.empty()) return false;
            std::vector<Cut> attribute_cuts;
            bool empty_element = false;
            for (;;) {
                // The cut starts before the white space, so a removed attribute takes its
                // separating space with it.
                const size_t attribute_from = i;
                while (i < text.size() && IsSpace(text[i])) ++i;
                if (i >= text.size()) return false;
                if (text[i] == '>') {
                    ++i;
                    break;
                }
                if (text.substr(i, 2) == "/>") {
                    i += 2;
                    empty_element = true;
                    break;
                }
                // An attribute name directly after the tag name or after a previous value, with no
                // white space between them, refuses the packet.
                if (i == attribute_from) return false;
                const size_t name_from = i;
                while (i < text.size() && !EndsName(text[i])) ++i;
                const std::string_view attribute = text.substr(name_from, i - name_from);
                while (i < text.size() && IsSpace(text[i])) ++i;
                if (attribute.empty() || i >= text.size() || text[i] != '=') return false;
                ++i;
                while (i < text.size() && IsSpace(text[i])) ++i;
                if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
                // The value ends at the next quote of the same kind, so the other quote may appear
                // inside it.
                const size_t close = text.find(text[i], i + 1);
                if (close == std::string_view::npos) return false;
                i = close + 1;
                // Namespace declarations are never cut, even when the local name is unwanted.
                if (attribute.substr(0, 5) != "xmlns" && unwanted(LocalName(attribute)))
                    attribute_cuts.emplace_back(attribute_from, i);
            }
            pos = i;
            // Inside an element that goes whole, nothing is tested, since its cut already covers
            // it.
            const bool goes_whole = cutting == 0 && unwanted(LocalName(name));
            size_t cut_from = std::string_view::npos;
            if (goes_whole) {
                cut_from = lt;
                while (cut_from > text_start && IsSpace(text[cut_from - 1])) --cut_from;
            } else if (cutting == 0) {
                // Attribute cuts are kept only when the element stays and no enclosing element
                // goes; otherwise they would overlap the whole cut.
                cuts.insert(cuts.end(), attribute_cuts.begin(), attribute_cuts.end());
            }
            if (empty_element) {
                // An empty element has no end tag, so its cut runs from cut_from to just after
                // "/>".
                if (goes_whole) cuts.emplace_back(cut_from, pos);
            } else {
                open.push_back({name, cut_from});
                if (goes_whole || cutting > 0) ++cutting;
            }
        }
        text_start = pos;
    }
    // An element still open at the end refuses the packet.
    if (!open.empty()) return false;
    if (cuts.empty()) return true;
    // Cuts are recorded when elements close, inner ones first, so they are sorted by start before
    // being copied around in text order.
    std::sort(cuts.begin(), cuts.end());
    std::string kept;
    kept.reserve(packet.size());
    size_t from = 0;
    for (const Cut& cut : cuts) {
        // For example, "ab<x/>cd" with the cut (2, 6) keeps "ab", then "cd".
        kept.append(packet, from, cut.first - from);
        from = cut.second;
    }
    kept.append(packet, from, std::string::npos);
    // Packet changes only here, after the whole scan has succeeded.
    packet = std::move(kept);
    removed = true;
    return true;
}

}  // namespace pixmora
