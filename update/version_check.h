// The update check without any window: fetch the published version, compare it with the
// running one, look at the program file's age, and decide whether to offer the download
// and with which text.
#pragma once

#include <ctime>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "update/http_client.h"

namespace pixmora {

// File times as the age rule sees them: local time cut to the two-second steps of a packed
// file date (years 1980 to 2107), and calendar day numbers to compare dates.

struct CivilDate {
    int year = 1980;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

struct PackedFileTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;  // always even
};

// `time` in local time, cut to an even second. Times before 1980 or after 2107 are moved to
// the nearest end of that range, so a very old file counts as old and never as an error.
PackedFileTime ToPackedFileTime(std::time_t time);

// Days since 1970-01-01 in the proleptic Gregorian calendar.
long DayNumber(const CivilDate& date);

// The current local date.
CivilDate LocalToday();

// The running program's own file and its last-write time.

// The file's time cannot be read (it is missing or not reachable).
class ProgramFileTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The executable of the running process. On Linux the kernel's link to it, which still
// reaches the running file when it has been replaced or removed since the start.
std::filesystem::path RunningProgramFile();

// Last-write time of `file` in local time, in packed-date resolution. Throws
// ProgramFileTimeError when the file cannot be examined.
PackedFileTime ProgramFileTime(const std::filesystem::path& file);

// The texts of the update dialog. Lines are separated by CR alone (byte 13), never by LF.

inline constexpr char kUpdateYesCaption[] = "Check update now ...";
inline constexpr char kUpdateNoCaption[] = "No, I will do it later...";
inline constexpr char kUpdateCaption[] = "Update ...";

// Shown when only the age of the program file speaks for an update.
std::string OutOfDateText(const std::string& app_name);
// Shown when a different version is published.
std::string NewVersionText(const std::string& app_name, const std::string& current_version,
                           const std::string& latest_version);
// NewVersionText when both versions are known and differ, otherwise OutOfDateText.
std::string UpdateMessage(const std::string& app_name, const std::string& current_version,
                          const std::string& latest_version);

// The check itself.

// What one request for the version file brought.
struct VersionFetch {
    bool fetched = false;        // at least one body byte arrived
    std::string latest_version;  // its first four bytes (all when fewer); empty unless fetched
    // How the request failed (an HttpError of update/http_client.h), null when it
    // succeeded. A body cut short by the failure still counts as fetched; one cut by the
    // client's time or size limit never arrives (HttpClient::Get).
    std::exception_ptr failure;
};

// Gets `version_file_url` and takes the first four bytes of whatever body arrived, even when
// the request failed part way. Never throws: the failure is only kept in the result.
VersionFetch FetchLatestVersion(HttpClient& client, std::string_view version_file_url);

// Both known and not the same bytes (case and length count).
bool VersionsDiffer(const std::string& latest_version, const std::string& current_version);

// Stale from the 21st calendar day after the day the file was written, whatever the hour.
bool IsStale(const PackedFileTime& written, const CivilDate& today);

struct UpdateCheckInputs {
    std::string app_name;
    std::string current_version;
    std::string version_file_url;
    std::filesystem::path program_file;
    CivilDate today;
};

// The running program's values: its name and version, the version file address, its own
// executable and the local date of today.
UpdateCheckInputs RunningProgramUpdateCheckInputs();

struct UpdateCheckResult {
    bool fetched = false;
    std::string latest_version;
    bool differs = false;
    bool stale = false;
    bool show_dialog = false;  // differs or stale
    std::string message;       // the dialog's text (CR-separated lines) when it is shown
};

// The steps after the fetch, for a fetch made elsewhere (on another thread): *differs*, the
// program file's age, read now, and the dialog's text. A program file whose time cannot be
// read throws ProgramFileTimeError for the caller to report.
UpdateCheckResult FinishUpdateCheck(const UpdateCheckInputs& inputs, const VersionFetch& fetch);

// Fetches on the calling thread, then FinishUpdateCheck. Request failures never throw.
UpdateCheckResult CheckForUpdate(HttpClient& client, const UpdateCheckInputs& inputs);

}  // namespace pixmora
