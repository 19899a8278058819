// The window's socket place.
#include "collect/window_socket_path.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace pixmora {

namespace {

// An unset variable and one set to an empty string both give "", so callers cannot tell the two
// apart.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Each byte outside letters, digits, ".", "_" and "-" becomes one "_", so the length never
// changes; a WAYLAND_DISPLAY of "a/b" gives "a_b", so no "/" reaches the file name.
std::string Sanitised(const std::string& text) {
    std::string result = text;
    for (char& c : result) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!kept) c = '_';
    }
    return result;
}

}  // namespace

WindowSocketEnvironment WindowSocketEnvironment::FromProcess() {
    return {Variable("XDG_RUNTIME_DIR"), Variable("WAYLAND_DISPLAY"), Variable("DISPLAY")};
}

std::string DisplayKey(const WindowSocketEnvironment& environment) {
    if (!environment.wayland_display.empty()) {
        return "wayland-" + Sanitised(environment.wayland_display);
    }
    if (environment.display.empty()) return "";
    // ":0" and ":0.0" are one display: the screen number after the display number goes.
    std::string display = environment.display;
    // Only a dot after the last colon is cut, so a dot in a host name stays: "host.lan:10.2" keeps
    // "host.lan:10" and becomes "x11-host.lan_10".
    const std::size_t colon = display.rfind(':');
    if (colon != std::string::npos) {
        const std::size_t dot = display.find('.', colon);
        if (dot != std::string::npos) display.erase(dot);
    }
    return "x11-" + Sanitised(display);
}

WindowSocketPlace WindowSocketPath(const WindowSocketEnvironment& environment,
                                   bool (*is_private)(const std::string& folder)) {
    const std::string& folder = environment.runtime_dir;
    // An unset folder gives no reason, but one set to a relative path gets one.
    if (folder.empty() || folder.front() != '/') {
        return {"", folder.empty() ? "" : "XDG_RUNTIME_DIR is not an absolute path"};
    }
    // The privacy check comes before the display key, so a shared folder reports its reason even
    // when there is no display.
    if (!is_private(folder)) {
        return {"", "XDG_RUNTIME_DIR is not a folder of this user's closed to others"};
    }
    const std::string key = DisplayKey(environment);
    if (key.empty()) return {"", ""};
    std::string path = folder;
    // "/run/u" and "/run/u/" give the same path, with no doubled slash.
    if (path.back() != '/') path += '/';
    path += "pixmora-" + key + ".socket";
    // The limit leaves out the NUL, so a 107-character path passes and one of 108 is refused.
    if (path.size() > kSocketPathMax) return {"", "the socket's path would be too long"};
    return {path, ""};
}

bool IsPrivateFolder(const std::string& folder) {
    // lstat judges a symbolic link as the link itself, so a link to a folder fails S_ISDIR; any
    // lstat failure, such as a missing folder, counts as not private.
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return false;
    // The owner must be the effective user, and no group or other bit may be set; the owner's own
    // bits are not checked.
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace pixmora
