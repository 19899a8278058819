// The record of a copy's settings and the up-to-date rule.
#include "engine/run/copy_settings.h"

#include <vector>

#include <sys/stat.h>
#include <sys/xattr.h>

namespace pixmora {

namespace {

bool Later(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

}  // namespace

std::string CopySettingsRecord(const FileSettings& settings) {
    // Versioned, so that a later way of making copies can tell its records from these.
    std::string record = "pixmora-copy 1";
    if (settings.fit_width > 0 && settings.fit_height > 0)
        record += "; fit " + std::to_string(settings.fit_width) + "x" +
                  std::to_string(settings.fit_height);
    else
        record += "; ratio " + std::to_string(settings.ratio);
    record += "; quality " + std::to_string(settings.quality);
    record += settings.filter == ResampleFilter::Lanczos ? "; filter lanczos" : "; filter nearest";
    record += settings.keep_metadata ? "; metadata kept" : "; metadata orientation and profile";
    // Added after the first records: left out at their defaults, so that copies recorded
    // before them stay up to date.
    if (settings.keep_metadata && settings.strip_location) record += "; location stripped";
    if (settings.subsampling != ChromaSubsampling::Half) record += "; subsampling 444";
    if (settings.max_size != 0) record += "; at most " + std::to_string(settings.max_size);
    return record;
}

bool CopyUpToDate(const std::string& source, const std::string& output, const std::string& record) {
    struct stat copy {};
    struct stat original {};
    if (lstat(output.c_str(), &copy) != 0 || !S_ISREG(copy.st_mode)) return false;
    if (stat(source.c_str(), &original) != 0 || !S_ISREG(original.st_mode)) return false;
    if (!Later(copy.st_mtim, original.st_mtim)) return false;
    // One byte more than the record: a longer value is another record, not a match.
    std::vector<char> value(record.size() + 1);
    const ssize_t size =
        lgetxattr(output.c_str(), kCopySettingsAttribute, value.data(), value.size());
    return size == static_cast<ssize_t>(record.size()) &&
           record.compare(0, record.size(), value.data(), record.size()) == 0;
}

}  // namespace pixmora
