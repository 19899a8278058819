// SIGTERM and SIGHUP (a logout, a shutdown, `kill`) taken as a request to close the window,
// so that the program ends the way its close button ends it: files in progress finished,
// settings and placement saved.
#pragma once

#include <csignal>
#include <functional>

#include <QObject>

class QSocketNotifier;

namespace pixmora {

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // From now on the first SIGTERM or SIGHUP runs `close` on this thread, from its event
    // loop (signals arriving together count as one). Once `close` has returned, a further
    // one ends the process at once by that signal, as a second Ctrl-C does: the settings
    // are saved by then, and a copy being written is written whole or not at all. One
    // watcher at a time in a process.
    explicit TTerminationSignals(std::function<void()> close, QObject* parent = nullptr);
    // The signals' previous handling comes back.
    ~TTerminationSignals() override;
    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

    // Whether a signal has been taken and `close` run.
    bool CloseRequested() const { return close_requested_; }

private:
    void Arrived();

    std::function<void()> close_;
    int pipe_[2] = {-1, -1};  // the handler writes a byte to [1]; the notifier watches [0]
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_term_ = {};
    struct sigaction previous_hup_ = {};
    bool close_requested_ = false;
};

}  // namespace pixmora
