// Version comparison, the age rule with the file times it reads, the dialog's texts and
// the update check that combines them.
#include "update/version_check.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "update/app_identity.h"

namespace pixmora {

// Local file times in packed-date resolution, and day numbers.

PackedFileTime ToPackedFileTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    PackedFileTime packed;
    const int year = local.tm_year + 1900;
    if (year < 1980) return packed;  // 1980-01-01 00:00:00
    if (year > 2107) {
        packed.date = {2107, 12, 31};
        packed.hour = 23;
        packed.minute = 59;
        packed.second = 58;
        return packed;
    }
    packed.date = {year, local.tm_mon + 1, local.tm_mday};
    packed.hour = local.tm_hour;
    packed.minute = local.tm_min;
    packed.second = (local.tm_sec / 2) * 2;  // a leap second 60 becomes 60, kept as is
    return packed;
}

long DayNumber(const CivilDate& date) {
    // Howard Hinnant's days_from_civil.
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long year_of_era = y - era * 400;
    const long day_of_year =
        (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

CivilDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Program file location and time through stat.

std::filesystem::path RunningProgramFile() { return "/proc/self/exe"; }

PackedFileTime ProgramFileTime(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        throw ProgramFileTimeError("Cannot read the date of the program file " + file.string() +
                                   " (" + std::strerror(errno) + ")");
    }
    return ToPackedFileTime(status.st_mtime);
}

// Update dialog texts.

namespace {
constexpr char kCr[] = "\r";
}

std::string OutOfDateText(const std::string& app_name) {
    return std::string("Your application :") + kCr + app_name + kCr +
           " may be out of date and you could miss the benefit of new functions !" + kCr +
           "Do you want to proceed to check the latest version of this application ?";
}

std::string NewVersionText(const std::string& app_name, const std::string& current_version,
                           const std::string& latest_version) {
    return "Your version " + current_version + " of " + app_name + " is out of date !" + kCr +
           "Actual version available : " + latest_version + kCr +
           "You could miss the benefit of new functions and fixed issues !" + kCr +
           "Proceed to download this new application version ...";
}

std::string UpdateMessage(const std::string& app_name, const std::string& current_version,
                          const std::string& latest_version) {
    if (VersionsDiffer(latest_version, current_version))
        return NewVersionText(app_name, current_version, latest_version);
    return OutOfDateText(app_name);
}

// The check itself: version comparison, the age rule and the two combined.

namespace {
constexpr std::size_t kVersionLength = 4;
constexpr long kDaysBeforeStale = 20;
}  // namespace

VersionFetch FetchLatestVersion(HttpClient& client, std::string_view version_file_url) {
    VersionFetch fetch;
    try {
        std::string body;
        try {
            client.Get(version_file_url, body);
        } catch (...) {
            // No network, an error status or a broken connection: there is simply no news,
            // but a body cut short still tells the version.
            fetch.failure = std::current_exception();
        }
        if (body.empty()) return fetch;
        fetch.latest_version = body.substr(0, kVersionLength);
        fetch.fetched = true;
    } catch (...) {
        // Out of memory while taking the version: no news either.
        fetch = VersionFetch{};
        fetch.failure = std::current_exception();
    }
    return fetch;
}

bool VersionsDiffer(const std::string& latest_version, const std::string& current_version) {
    return !latest_version.empty() && !current_version.empty() && latest_version != current_version;
}

bool IsStale(const PackedFileTime& written, const CivilDate& today) {
    return DayNumber(today) - DayNumber(written.date) > kDaysBeforeStale;
}

UpdateCheckInputs RunningProgramUpdateCheckInputs() {
    return {kAppName, kAppVersion, VersionFileUrl(), RunningProgramFile(), LocalToday()};
}

UpdateCheckResult FinishUpdateCheck(const UpdateCheckInputs& inputs, const VersionFetch& fetch) {
    UpdateCheckResult result;
    result.fetched = fetch.fetched;
    result.latest_version = fetch.latest_version;
    result.differs =
        result.fetched && VersionsDiffer(result.latest_version, inputs.current_version);
    // The age is read only once the request is over, whatever it brought.
    result.stale = IsStale(ProgramFileTime(inputs.program_file), inputs.today);
    result.show_dialog = result.differs || result.stale;
    if (result.show_dialog)
        result.message =
            UpdateMessage(inputs.app_name, inputs.current_version, result.latest_version);
    return result;
}

UpdateCheckResult CheckForUpdate(HttpClient& client, const UpdateCheckInputs& inputs) {
    return FinishUpdateCheck(inputs, FetchLatestVersion(client, inputs.version_file_url));
}

}  // namespace pixmora
