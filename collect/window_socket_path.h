// Where the window open on one display listens for the names of later starts: a socket in
// the user's runtime folder ($XDG_RUNTIME_DIR, the user's own and closed to everyone else),
// named after the display, so that each login of a user has its own window and another
// user's window is never reached.
#pragma once

#include <cstddef>
#include <string>

namespace pixmora {

// The environment variables the socket's place comes from ("" when unset).
struct WindowSocketEnvironment {
    std::string runtime_dir;      // XDG_RUNTIME_DIR
    std::string wayland_display;  // WAYLAND_DISPLAY
    std::string display;          // DISPLAY

    static WindowSocketEnvironment FromProcess();
};

// The socket's path, or "" when each start opens its own window: why, unless there is simply
// no runtime folder or no display (a session without them has no single window to keep).
struct WindowSocketPlace {
    std::string path;
    std::string why_none;
};

// The longest socket path the system takes (the size of sockaddr_un's sun_path, its NUL
// left out).
inline constexpr std::size_t kSocketPathMax = 107;

// The display's part of the socket's name: the Wayland display when there is one (an X
// client on Xwayland belongs to the same login), else the X display without its screen
// number; characters other than letters, digits, ".", "_" and "-" become "_". "" without
// a display.
std::string DisplayKey(const WindowSocketEnvironment& environment);

// $XDG_RUNTIME_DIR/pixmora-KEY.socket when the runtime folder is absolute and private (see
// IsPrivateFolder) and there is a display; `is_private` is the check.
WindowSocketPlace WindowSocketPath(const WindowSocketEnvironment& environment,
                                   bool (*is_private)(const std::string& folder));

// Whether `folder` is a folder (not a link to one) of this process's user that nobody else
// may enter, read or write.
bool IsPrivateFolder(const std::string& folder);

}  // namespace pixmora
