// Reading the command line of pixmora-batch.
#include "cli/batch_options.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "cli/escaped_text.h"
#include "engine/codec/jpeg_header.h"
#include "engine/run/file_plan.h"

namespace pixmora {

namespace {

// Upper bound for -j and --jobs, passed to ParseCount as its most; a larger count is refused with
// the "too large (at most 1024)" message.
constexpr int kMostJobs = 1024;
// The largest side of a JPEG picture; a larger box holds every picture as it is.
constexpr uint64_t kMostBoxSide = 65500;
// The quality range ParseQuality accepts; both ends are allowed.
constexpr uint64_t kLeastQuality = 1;
constexpr uint64_t kMostQuality = 100;
// 2^20 = 1,048,576 bytes, used to round LeastMemoryBudget up to whole mebibytes and to print it
// with the suffix M.
constexpr uint64_t kMebibyte = uint64_t{1} << 20;

// The text is escaped before quoting, so an argument holding a newline or another control
// character cannot break the one-line message of a UsageError.
std::string Quoted(const std::string& text) { return "'" + EscapeControlCharacters(text) + "'"; }

// Three outcomes so that callers can give "too large" its own message, apart from text that is not
// a number at all.
enum class NumberText { Valid, NotANumber, TooLarge };

// Reads decimal digits only (no sign, no space) into value.
NumberText ReadDigits(const std::string& text, uint64_t& value) {
    // The leading-digit test turns "", "+5", "-5" and " 5" into NotANumber before from_chars sees
    // them.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return NumberText::NotANumber;
    const char* end = text.data() + text.size();
    // On an all-digit text too long for 64 bits, from_chars still consumes every digit, so ptr
    // reaches end and only ec tells the overflow apart.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Trailing characters win over overflow: "12a" and "99999999999999999999x" are both
    // NotANumber, not TooLarge.
    if (ptr != end) return NumberText::NotANumber;
    return ec == std::errc::result_out_of_range ? NumberText::TooLarge : NumberText::Valid;
}

// A whole number from 1 to most; what names it in the messages.
uint64_t ParseCount(const std::string& text, const std::string& what, uint64_t most) {
    // Zero-initialised because from_chars leaves value untouched on failure.
    uint64_t value = 0;
    const NumberText read = ReadDigits(text, value);
    // The size test comes first, so "5000" for the jobs (most 1024) reports the limit, while "0"
    // passes here as Valid and is refused just below.
    if (read == NumberText::TooLarge || (read == NumberText::Valid && value > most)) {
        throw UsageError(what + " " + Quoted(text) + " is too large (at most " +
                         std::to_string(most) + ")");
    }
    // Zero and a non-number share one message: "0", "abc" and "" all end here.
    if (read != NumberText::Valid || value == 0)
        throw UsageError(what + " must be a whole number above 0, not " + Quoted(text));
    return value;
}

// The least memory budget a run can use, in whole mebibytes: what the smallest picture,
// one pixel, takes to be decoded and resized. Below it every file would be refused.
uint64_t LeastMemoryBudget() {
    // Only the two sides are set; every other header field keeps its default.
    TJPEGHeader smallest;
    smallest.width = 1;
    smallest.height = 1;
    // The need of the one-pixel header, the smallest any file of the run can have.
    const uint64_t need = FileMemoryNeed(smallest, 1, 1);
    // Rounds up to a whole mebibyte: a need of 1,500,000 bytes gives (1,500,000 + 1,048,575) /
    // 1,048,576 = 2, times 1,048,576 = 2,097,152 bytes, shown as 2M.
    return (need + kMebibyte - 1) / kMebibyte * kMebibyte;
}

// Bytes, or kibi-, mebi-, gibi- or tebibytes with the suffix K, M, G or T, above 0; what
// names the size in the messages.
uint64_t ParseByteSize(const std::string& text, const std::string& what) {
    // A suffix's index plus one is its power of 1024: K at index 0 gives a shift of 10, T at index
    // 3 a shift of 40.
    static const std::string kSuffixes = "KMGT";
    std::string digits = text;
    int shift = 0;
    if (!digits.empty()) {
        // The suffix is matched case-insensitively, so "512m" equals "512M"; digits is a copy, so
        // text stays whole for the messages.
        const auto last = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
        const std::size_t suffix = kSuffixes.find(last);
        if (suffix != std::string::npos) {
            // For "4G": index 2, shift 30, so the result is 4 << 30 = 4,294,967,296 bytes.
            shift = 10 * static_cast<int>(suffix + 1);
            // A suffix alone, as "K", leaves digits empty, which ReadDigits reports as NotANumber.
            digits.pop_back();
        }
    }
    uint64_t value = 0;
    const NumberText read = ReadDigits(digits, value);
    // A value above max >> shift would lose bits when shifted: with T (shift 40) the largest
    // allowed is 16,777,215, so "16777216T" is too large.
    if (read == NumberText::TooLarge ||
        (read == NumberText::Valid && value > (std::numeric_limits<uint64_t>::max() >> shift)))
        throw UsageError(what + " " + Quoted(text) + " is too large");
    // "0K" and "1.5G" both end here: zero by value, the decimal point as NotANumber.
    if (read != NumberText::Valid || value == 0) {
        throw UsageError(what +
                         " must be a whole number above 0, in bytes or followed "
                         "by K, M, G or T, not " +
                         Quoted(text));
    }
    // The test above keeps this shift within 64 bits.
    return value << shift;
}

// A memory size of at least LeastMemoryBudget.
uint64_t ParseMemory(const std::string& text) {
    // The what text names the option in ParseByteSize's messages.
    const uint64_t bytes = ParseByteSize(text, "the memory size");
    const uint64_t least = LeastMemoryBudget();
    // The least is computed again on each call; it is the same figure BatchUsage prints.
    if (bytes < least) {
        // Dividing by kMebibyte is exact, because LeastMemoryBudget always returns a multiple of
        // it.
        throw UsageError("the memory size must be at least " + std::to_string(least / kMebibyte) +
                         "M, what the smallest file needs, not " + Quoted(text));
    }
    return bytes;
}

// A box "WxH" (or "WXH"), each side whole pixels from 1 to kMostBoxSide.
void ParseBox(const std::string& text, int32_t& width, int32_t& height) {
    // Only the first x or X splits the box, so "10x20x30" leaves "20x30" as the height, which is
    // not a number.
    const std::size_t x = text.find_first_of("xX");
    uint64_t sides[2] = {0, 0};
    // Both start as NotANumber so that a text without any x fails the format test below.
    NumberText read[2] = {NumberText::NotANumber, NumberText::NotANumber};
    if (x != std::string::npos) {
        read[0] = ReadDigits(text.substr(0, x), sides[0]);
        read[1] = ReadDigits(text.substr(x + 1), sides[1]);
    }
    // Format is checked for both sides before size, so "abcx99999999" gets the WIDTHxHEIGHT
    // message, not the too-large one.
    for (const NumberText side : read) {
        if (side == NumberText::NotANumber)
            throw UsageError("the --fit box must be WIDTHxHEIGHT in pixels, as 1600x1200, not " +
                             Quoted(text));
    }
    for (int i = 0; i < 2; ++i) {
        // Checked on the 64-bit value, so the casts below always fit in int32_t.
        if (read[i] == NumberText::TooLarge || sides[i] > kMostBoxSide)
            throw UsageError("the --fit box " + Quoted(text) + " is too large (at most " +
                             std::to_string(kMostBoxSide) + " pixels a side)");
    }
    // "0x100" is well formed and within bounds, but refused here.
    if (sides[0] == 0 || sides[1] == 0)
        throw UsageError("the --fit box's width and height must be above 0, not " + Quoted(text));
    // Each side is at most 65500 here, so the narrowing cannot change its value.
    width = static_cast<int32_t>(sides[0]);
    height = static_cast<int32_t>(sides[1]);
}

// Every failure, including a value too large for 64 bits, "0" and "101", gets the same message.
int ParseQuality(const std::string& text) {
    uint64_t value = 0;
    if (ReadDigits(text, value) != NumberText::Valid || value < kLeastQuality ||
        value > kMostQuality)
        throw UsageError("the quality must be a whole number from 1 to 100, not " + Quoted(text));
    return static_cast<int>(value);
}

// Exact, case-sensitive spellings only.
ChromaSubsampling ParseSubsampling(const std::string& text) {
    if (text == "420") return ChromaSubsampling::Half;
    if (text == "444") return ChromaSubsampling::Full;
    throw UsageError("the subsampling must be 420 or 444, not " + Quoted(text));
}

// Exact, case-sensitive names only; any other spelling is refused.
ResampleFilter ParseFilter(const std::string& text) {
    if (text == "nearest") return ResampleFilter::Nearest;
    if (text == "lanczos") return ResampleFilter::Lanczos;
    throw UsageError("the filter must be nearest or lanczos, not " + Quoted(text));
}

}  // namespace

// Arguments are read left to right. A repeated option overwrites the earlier value, except
// --files-from, whose lists add up in order.
BatchOptions ParseBatchOptions(const std::vector<std::string>& args) {
    BatchOptions options;
    // Once "--" has been seen, every later argument is a path, even one starting with '-'.
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument, one not starting with '-', or a lone "-" is a path.
        if (options_ended || arg.empty() || arg[0] != '-' || arg == "-") {
            options.paths.push_back(arg);
            continue;
        }
        // "--name value" or "--name=value" for the long options that take one, "-j N" or
        // "-jN" for the short one.
        auto value_of = [&](const std::string& name, std::string& value) {
            const bool is_short = name.size() == 2;
            if (arg == name) {
                // A value-taking option given as the last argument has nothing to consume.
                if (i + 1 >= args.size()) throw UsageError("option " + name + " needs a value");
                value = args[++i];
                return true;
            }
            // "--ratio=" yields an empty value, which the parsers then refuse with their own
            // message. "-j4" yields "4".
            const std::string joined = is_short ? name : name + "=";
            if (arg.compare(0, joined.size(), joined) == 0) {
                value = arg.substr(joined.size());
                return true;
            }
            return false;
        };
        std::string value;
        // The "--" itself is not kept as a path.
        if (arg == "--") {
            options_ended = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--dry-run") {
            options.dry_run = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--tree") {
            options.tree = true;
        } else if (arg == "--update") {
            options.update = true;
        } else if (arg == "--null") {
            options.null_separated = true;
        } else if (arg == "--keep-metadata") {
            options.keep_metadata = true;
        } else if (arg == "--strip-location") {
            options.strip_location = true;
        } else if (value_of("--ratio", value)) {
            // Bounded by the int32_t maximum, so the cast keeps the value.
            options.ratio = static_cast<int32_t>(
                ParseCount(value, "the ratio", std::numeric_limits<int32_t>::max()));
            // Kept apart from ratio, since the default 50 cannot show whether --ratio was given.
            options.ratio_given = true;
        } else if (value_of("--fit", value)) {
            // A fit_width above 0 is what later marks --fit as given.
            ParseBox(value, options.fit_width, options.fit_height);
        } else if (value_of("--quality", value)) {
            options.quality = ParseQuality(value);
        } else if (value_of("--filter", value)) {
            options.filter = ParseFilter(value);
        } else if (value_of("--jobs", value) || value_of("-j", value)) {
            options.jobs = static_cast<int>(ParseCount(value, "the number of jobs", kMostJobs));
        } else if (value_of("--max-size", value)) {
            options.max_size = ParseByteSize(value, "the size limit");
        } else if (value_of("--subsampling", value)) {
            options.subsampling = ParseSubsampling(value);
        } else if (value_of("--max-memory", value)) {
            options.max_memory = ParseMemory(value);
        } else if (value_of("--fixed-folder", value)) {
            // Refuses "--fixed-folder=" and an empty next argument alike.
            if (value.empty()) throw UsageError("option --fixed-folder needs a folder");
            options.fixed_folder_mode = true;
            options.fixed_folder = value;
        } else if (value_of("--files-from", value)) {
            if (value.empty()) throw UsageError("option --files-from needs a file");
            // Each list is kept in the order given.
            options.files_from.push_back(value);
        } else {
            // Any other argument starting with '-' lands here, including joined short flags such
            // as "-hv".
            throw UsageError("unknown option " + Quoted(arg));
        }
    }
    // Checked after the loop, so the order of --fit and --ratio on the line does not matter.
    if (options.ratio_given && options.fit_width > 0)
        throw UsageError("--fit and --ratio cannot be used together");
    // Only --help or --version let a command line name no path and no list.
    if (!options.help && !options.version && options.paths.empty() && options.files_from.empty()) {
        throw UsageError("no file or folder given");
    }
    return options;
}

// The least memory size is spliced in from LeastMemoryBudget, so the help shows the same figure
// ParseMemory enforces.
std::string BatchUsage() {
    return std::string(
               "Usage: pixmora-batch [OPTION]... PATH...\n"
               "  or:  pixmora-batch [OPTION]... --files-from FILE [PATH]...\n"
               "Resizes JPEG files by N percent, or into a box, and writes each copy, under its\n"
               "own name, into a sub folder named after the folder that holds the file: inside\n"
               "that folder, or inside DIR. A PATH that is a folder adds its JPEG files and\n"
               "those of its direct sub folders (no deeper; with --tree, every depth); a PATH\n"
               "that is a file is added as it is.\n"
               "\n"
               "  --ratio N            scale in percent, a whole number above 0 (default 50)\n"
               "  --fit WxH            instead of a ratio, shrink each picture as it is shown\n"
               "                       to fit inside W x H pixels, keeping its proportions; a\n"
               "                       picture already inside keeps its size (x or X, each\n"
               "                       side a whole number from 1 to 65500)\n"
               "  --quality N          JPEG quality of the copies, 1 to 100 (default 90)\n"
               "  --max-size SIZE      each copy takes at most SIZE bytes (or with K, M, G or T):\n"
               "                       the highest quality up to --quality that fits; a copy\n"
               "                       that does not fit even at quality 1 is not written\n"
               "  --subsampling MODE   colour sampling of the copies: 420 (default: one colour\n"
               "                       sample for 2 x 2 pixels) or 444 (one for every pixel:\n"
               "                       sharper colour edges, larger files)\n"
               "  --filter NAME        resampling: nearest (default: each pixel the source pixel\n"
               "                       it falls on) or lanczos (Lanczos-3, smoother)\n"
               "  --keep-metadata      also carry the Exif data, XMP, IPTC and comments (by\n"
               "                       default only the orientation and the colour profile)\n"
               "  --strip-location     with --keep-metadata, leave every GPS position out of\n"
               "                       the Exif data (its GPS directory), XMP and Photoshop\n"
               "                       data, keeping the rest; a part that cannot be edited\n"
               "                       safely is left out whole and reported. Without\n"
               "                       --keep-metadata no position is carried anyway\n"
               "  --fixed-folder DIR   create the sub folders inside DIR, an existing folder\n"
               "  --tree               walk a folder PATH to every depth (links to folders not\n"
               "                       followed); each copy keeps its place below the sub\n"
               "                       folder named after PATH, which the walk leaves out;\n"
               "                       copies that would go elsewhere inside PATH are refused\n"
               "  --update             skip a file whose copy is newer and was made with the\n"
               "                       same settings (recorded on the copy as the extended\n"
               "                       attribute user.pixmora.settings); end with a count of\n"
               "                       the files written, up to date and failed\n"
               "  -j, --jobs N         resize N files at a time (default: one per online core)\n"
               "  --max-memory SIZE    memory the whole run may take for its files (their\n"
               "                       bytes and decoding), in bytes or with K, M, G or T,\n"
               "                       at least ") +
           std::to_string(LeastMemoryBudget() / kMebibyte) +
           "M (default: half the\n"
           "                       physical memory, or of the control group's memory limit\n"
           "                       if smaller)\n"
           "  --files-from FILE    also take the paths listed in FILE, one per line, after\n"
           "                       the PATH arguments; FILE - reads standard input\n"
           "  --null               the lists of --files-from are separated by NUL characters\n"
           "                       (as find -print0 writes them), not by newlines\n"
           "  --dry-run            write nothing; print each output path, the copy's size\n"
           "                       and what the run would do, reading only the headers\n"
           "  --verbose            when the error stream is not a terminal, also tell each\n"
           "                       file done (\"processing K / N\"), as a terminal shows it\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "  --                   take every later argument as a PATH\n"
           "\n"
           "On a terminal the progress is one line redrawn a few times a second, with the\n"
           "rate and the time left; elsewhere (a pipe, a log file) only failures, warnings\n"
           "and notes are told. Either way the run ends with a count of the files written\n"
           "(with --update, up to date) and failed.\n"
           "The outputs are the same whatever the number of jobs. Ctrl-C (or SIGTERM,\n"
           "SIGHUP, SIGQUIT) stops after the files in progress; a second one quits at once.\n"
           "Neither leaves a partial file. A file whose pixel data is damaged is written\n"
           "all the same and reported; one that cannot be read (a missing PATH too) is\n"
           "reported and no new file is started.\n"
           "Exit status: 0 when every file was written (with --dry-run: would be written),\n"
           "1 when a file failed or had damaged data, or the run ended early, 2 for a\n"
           "command line that cannot be run or a standard output that cannot be written.\n"
           "\n"
           "A web copy of a photo library, kept up to date (from cron, for example):\n"
           "  pixmora-batch --tree --update --strip-location --fit 2048x2048 \\\n"
           "      --filter lanczos --fixed-folder ~/web ~/Pictures\n";
}

}  // namespace pixmora
