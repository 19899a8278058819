// The command line of pixmora-batch.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/codec/chroma_subsampling.h"
#include "engine/resample/resample_filter.h"

namespace pixmora {

struct BatchOptions {
    int32_t ratio = 50;
    bool ratio_given = false;
    // --fit: the box each output fits inside instead of the ratio; 0 x 0: none.
    int32_t fit_width = 0;
    int32_t fit_height = 0;
    int quality = 90;
    ResampleFilter filter = ResampleFilter::Nearest;
    bool keep_metadata = false;
    bool strip_location = false;
    ChromaSubsampling subsampling = ChromaSubsampling::Half;
    uint64_t max_size = 0;  // bytes a copy may take; 0: no limit
    bool fixed_folder_mode = false;
    std::string fixed_folder;
    std::vector<std::string> paths;
    std::vector<std::string> files_from;  // list files ("-": standard input), read in order
    bool null_separated = false;          // the lists are separated by NUL, not newline
    int jobs = 0;                         // 0: one per online core
    uint64_t max_memory = 0;              // bytes per file being decoded; 0: the default
    // --tree: a folder is walked to every depth and the copies keep its tree.
    bool tree = false;
    // --update: a file whose copy is newer and made with the same settings is skipped.
    bool update = false;
    bool dry_run = false;
    // --verbose: off a terminal, a progress line for every file done.
    bool verbose = false;
    bool help = false;
    bool version = false;
};

// A command line that cannot be run; what() says why in one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Throws UsageError.
BatchOptions ParseBatchOptions(const std::vector<std::string>& args);

// The help text, ending with a newline.
std::string BatchUsage();

}  // namespace pixmora
