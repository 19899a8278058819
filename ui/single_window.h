// One window per display for the user: the first start listens on the display's socket (see
// collect/window_socket_path.h); a later start hands its names to that window and ends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

class QLocalServer;
class QLocalSocket;

namespace pixmora {

using HandedNamesHandler = std::function<void(const std::vector<std::string>& names)>;

class TSingleWindow : public QObject {
    Q_OBJECT
public:
    // How long a start waits to reach the open window and for it to take the names, and how
    // long the window gives a start to send them (ms).
    static constexpr int kHandOffWait = 10000;

    // `socket_path` "" keeps this start alone: it opens its own window and listens for none.
    explicit TSingleWindow(std::string socket_path);
    ~TSingleWindow() override;

    // Hands `names` to the window listening on the display and gives this start's exit
    // status: 0 once that window has taken them, 1 (told on the error stream) when it did
    // not. None when no window answers: this start then listens for the later ones, and
    // opens the window.
    std::optional<int> HandOver(const std::vector<std::string>& names);
    // Where the names of later starts go, from the event loop, in the order they came.
    void Serve(HandedNamesHandler handler);

private:
    // Listens on the socket, removing one that a window no longer alive left behind.
    bool Listen();
    void TakeConnection();

    std::string socket_path_;
    HandedNamesHandler handler_;
    QLocalServer* server_ = nullptr;
};

}  // namespace pixmora
