// The POSIX side of taking termination signals: a handler that only writes to a pipe (the
// one thing it may safely do), and the pipe's reading end watched by the event loop.
#include "ui/termination_signals.h"

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace pixmora {

namespace {

// What the handler reads. A signal handler has nothing but globals to reach; these two
// belong to the one watcher alive.
std::atomic<int> signal_pipe{-1};
std::atomic<bool> close_done{false};

extern "C" void OnTerminationSignal(int signal_number) {
    const int saved_errno = errno;
    if (close_done.load()) {
        // The close has run and saved what it saves: the process ends now, by this signal,
        // once the handler returns (the signal is held back until then).
        signal(signal_number, SIG_DFL);
        raise(signal_number);
    } else {
        const char byte = static_cast<char>(signal_number);
        const int fd = signal_pipe.load();
        if (fd >= 0) {
            // A full pipe already holds a request: the byte is not needed.
            [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
        }
    }
    errno = saved_errno;
}

void Install(int signal_number, struct sigaction* previous) {
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, previous);
}

}  // namespace

TTerminationSignals::TTerminationSignals(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("no pipe for the termination signals");
    close_done = false;
    signal_pipe = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TTerminationSignals::Arrived);
    Install(SIGTERM, &previous_term_);
    Install(SIGHUP, &previous_hup_);
}

TTerminationSignals::~TTerminationSignals() {
    sigaction(SIGTERM, &previous_term_, nullptr);
    sigaction(SIGHUP, &previous_hup_, nullptr);
    signal_pipe = -1;
    close_done = false;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TTerminationSignals::Arrived() {
    char bytes[64];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (close_requested_) return;
    close_requested_ = true;
    close_();
    close_done = true;
}

}  // namespace pixmora
