// Integer and megabyte texts, and file sizes.
#include "engine/text/number_text.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/text/user_locale.h"

namespace pixmora {

std::string FormatIntText(int64_t value) { return std::to_string(value); }

namespace {

// snprintf prints one digit before the point and kSignificantDigits - 1 after it, so the digit
// string below holds exactly 18 digits.
constexpr int kSignificantDigits = 18;

// Adds one to the decimal digit string, carrying; returns true when a new leading digit
// was needed ("999" -> "1000").
bool IncrementDigits(std::string& digits) {
    // Walks from the last digit: each 9 becomes 0 and carries, the first other digit takes the
    // one; "129" becomes "130".
    for (std::size_t i = digits.size(); i > 0; --i) {
        if (digits[i - 1] == '9') {
            digits[i - 1] = '0';
        } else {
            ++digits[i - 1];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

}  // namespace

std::string FormatFloatText(double value, int width, int decimals,
                            const std::string& decimal_separator) {
    try {
        // NaN, infinities, a negative width and decimals outside 0 to 64 all give the empty text,
        // as does any exception below.
        if (!std::isfinite(value) || decimals < 0 || decimals > 64 || width < 0) return {};
        // Negative zero is not counted as negative; whether a rounded value shows its sign is
        // settled later by the nonzero check.
        const bool negative = std::signbit(value) && value != 0.0;
        // d.ddddddddddddddddde+XX: the 18 significant digits and the decimal exponent.
        char buffer[64];
        const int n =
            std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
        if (n <= 0 || n >= static_cast<int>(sizeof buffer)) return {};
        const std::string text(buffer, static_cast<std::size_t>(n));
        const std::size_t e = text.find('e');
        std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        int exponent = std::stoi(text.substr(e + 1));
        if (value == 0.0) exponent = 0;

        // The number is 0.<digits> x 10^(exponent + 1); keep the digits before the cut.
        const int point = exponent + 1;  // digits before the decimal point
        // Example: 123.45 at 1 decimal has exponent 2, point 3, keep 4; the kept "1234" is
        // followed by a 5, so it becomes "1235" and the text "123.5".
        const int keep = point + decimals;
        std::string kept;
        int kept_point = point;
        // keep is 0 or below when the first significant digit lies past the last decimal: 0.005 at
        // 2 decimals gives keep 0 and "0.01", 0.0004 gives keep -1 and "0.00".
        if (keep <= 0) {
            // Everything is cut; a half or more in the first cut digit rounds up to one unit
            // of the last decimal.
            kept.assign(static_cast<std::size_t>(decimals) + 1, '0');
            kept_point = 1;
            if (keep == 0 && digits[0] >= '5') IncrementDigits(kept);
        } else {
            if (static_cast<int>(digits.size()) <= keep) {
                kept = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
            } else {
                kept = digits.substr(0, static_cast<std::size_t>(keep));
                // A carry into a new leading digit moves the point one to the right: 9.96 at 1
                // decimal keeps "99", carries to "100" and gives "10.0".
                if (digits[static_cast<std::size_t>(keep)] >= '5' && IncrementDigits(kept)) {
                    ++kept_point;
                }
            }
        }
        std::string integer_part;
        std::string fraction_part;
        // With the point before the kept digits, zeros fill the gap: 0.0123 at 3 decimals keeps
        // "12" at point -1 and writes "0.012".
        if (kept_point <= 0) {
            integer_part = "0";
            fraction_part = std::string(static_cast<std::size_t>(-kept_point), '0') + kept;
        } else {
            integer_part = kept.substr(0, static_cast<std::size_t>(kept_point));
            fraction_part = kept.substr(static_cast<std::size_t>(kept_point));
        }
        fraction_part.resize(static_cast<std::size_t>(decimals), '0');

        std::string out;
        // A negative value that rounds to all zeros loses its sign: -0.001 at 2 decimals is
        // "0.00".
        const bool nonzero = integer_part.find_first_not_of('0') != std::string::npos ||
                             fraction_part.find_first_not_of('0') != std::string::npos;
        if (negative && nonzero) out += '-';
        out += integer_part;
        if (decimals > 0) out += decimal_separator + fraction_part;
        if (static_cast<int>(out.size()) < width) {
            out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
        }
        return out;
    } catch (...) {
        return {};
    }
}

std::string FormatFloatText(double value, int width, int decimals) {
    return FormatFloatText(value, width, decimals, UserDecimalSeparator());
}

// The error_code overloads keep the filesystem calls from throwing; an empty or missing path, a
// folder, a failure or a size beyond int64_t all read as 0.
int64_t GetFileSizeBytes(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return 0;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > static_cast<std::uintmax_t>(INT64_MAX)) return 0;
    return static_cast<int64_t>(size);
}

std::string MegabytesText(int64_t bytes, const std::string& decimal_separator) {
    // 1048576 is 2^20 bytes: 1572864 bytes gives "1.500", with no padding since the width is 0.
    return FormatFloatText(static_cast<double>(bytes) / 1048576.0, 0, 3, decimal_separator);
}

std::string MegabytesText(int64_t bytes) { return MegabytesText(bytes, UserDecimalSeparator()); }

}  // namespace pixmora
