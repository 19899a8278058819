// Scripted loopback server for the tests of the HTTP client and the update check.
#include "support/scripted_server.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pixmora::test {

namespace {

// Bounds every wait the server makes (poll for accept, reads, writes, the hold and WaitUntilDone),
// so a stuck test ends instead of hanging.
constexpr auto kLongestWait = std::chrono::seconds(10);

// Binds to port 0 because the zeroed address leaves sin_port at 0, letting the system pick a free
// port; getsockname then reads that port back into port. On failure the socket is closed before
// throwing.
int ListenOnLoopback(std::uint16_t& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, 4) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(fd);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Waits for `fd` to be ready for `events` for at most `limit`, in short steps that look at
// `stop`.
bool WaitReady(int fd, short events, const std::atomic<bool>& stop,
               std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // Polls in 20 ms steps, so a set stop ends the wait within one step. A hang-up or error also
    // makes poll report readiness, and the following recv or send then reports it.
    while (!stop && std::chrono::steady_clock::now() < until) {
        pollfd entry{fd, events, 0};
        if (poll(&entry, 1, 20) > 0) return true;
    }
    return false;
}

}  // namespace

ScriptedServer::ScriptedServer(ServerScript script) : script_(std::move(script)) {
    // The listener exists before the thread starts, so port_ and Url are valid as soon as the
    // constructor returns.
    listener_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Serve(); });
}

ScriptedServer::~ScriptedServer() {
    // Stop ends every WaitReady loop and Release ends the hold, so join returns. The listener is
    // closed only after the thread that polls it is gone.
    stop_ = true;
    Release();
    thread_.join();
    close(listener_);
}

std::string ScriptedServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void ScriptedServer::WaitUntilDone() {
    // Polls done_ every 5 ms for at most kLongestWait; on timeout it returns without saying so.
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    while (!done_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool ScriptedServer::WaitUntilHolding() {
    std::unique_lock<std::mutex> lock(mutex_);
    // True only if Serve reached the hold in time and read the first request before it. A client
    // that closed first, or a timeout, gives false.
    return changed_.wait_for(lock, kLongestWait, [this] { return held_reached_; }) && holding_;
}

void ScriptedServer::Release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

// Returns a copy under the lock because Serve appends from its own thread.
std::vector<std::string> ScriptedServer::Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void ScriptedServer::Serve() {
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(kLongestWait);
    if (!WaitReady(listener_, POLLIN, stop_, limit)) {
        done_ = true;
        return;
    }
    // Only this one connection is accepted; any later connection stays in the backlog unanswered.
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) {
        done_ = true;
        return;
    }
    ++connections_;
    std::string received;
    bool peer_closed = false;
    // Reads until a whole request (ended by an empty line) is there; false on a close.
    auto read_request = [&]() {
        for (;;) {
            if (const auto end = received.find("\r\n\r\n"); end != std::string::npos) {
                std::lock_guard<std::mutex> lock(mutex_);
                // end + 4 keeps the blank line: for "GET / HTTP/1.1\r\n\r\n", end is 14 and 18
                // bytes are stored.
                requests_.push_back(received.substr(0, end + 4));
                received.erase(0, end + 4);
                return true;
            }
            if (!WaitReady(connection, POLLIN, stop_, limit)) return false;
            char buffer[4096];
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                peer_closed = got == 0;
                return false;
            }
            received.append(buffer, static_cast<std::size_t>(got));
        }
    };

    // Sends in the script's pieces; false once the client is gone or the server stops.
    auto send_reply = [&](const std::string& reply) {
        // Piece size 0 sends the reply at once. A 10-byte reply in pieces of 4 goes as 4, 4 and 2
        // bytes, with piece_pause before the second and third. bytes_sent_ counts only what send
        // accepted.
        const std::size_t piece = script_.piece_size == 0 ? reply.size() : script_.piece_size;
        for (std::size_t at = 0; at < reply.size(); at += piece) {
            if (at > 0) std::this_thread::sleep_for(script_.piece_pause);
            const std::string part = reply.substr(at, piece);
            if (!WaitReady(connection, POLLOUT, stop_, limit)) return false;
            const ssize_t sent = send(connection, part.data(), part.size(), MSG_NOSIGNAL);
            if (sent < 0) return false;
            bytes_sent_ += static_cast<std::size_t>(sent);
        }
        return true;
    };

    bool talking = true;
    bool request_read = false;  // the first request, read before the hold
    // A held script reads the first request before holding. request_read then makes the first
    // reply use that request instead of reading another.
    if (script_.held) {
        talking = request_read = read_request();
        std::unique_lock<std::mutex> lock(mutex_);
        holding_ = talking;
        held_reached_ = true;
        changed_.notify_all();
        if (talking) changed_.wait_for(lock, kLongestWait, [this] { return released_; });
        holding_ = false;
    }
    for (const std::string& reply : script_.replies) {
        if (!talking) break;
        // Each reply waits for its own request; a failed read or send stops all later replies and
        // the repeat.
        talking = (request_read || read_request()) && send_reply(reply);
        request_read = false;
    }
    // The repeat goes out again and again, with a pause between sends, until sending fails or the
    // server stops.
    while (talking && !script_.repeat.empty() && send_reply(script_.repeat))
        std::this_thread::sleep_for(script_.piece_pause);
    // The connection is kept open until the client closes it, unless the client already closed, a
    // held script had no replies, or close_after_last was set with replies.
    const bool close_on_release = script_.held && script_.replies.empty();
    if (!peer_closed && !close_on_release &&
        (!script_.close_after_last || script_.replies.empty())) {
        // Hold the connection until the client lets go of it.
        char buffer[4096];
        while (WaitReady(connection, POLLIN, stop_, limit)) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                peer_closed = got == 0;
                break;
            }
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    // Records whether the client closed first, as opposed to a timeout, an error or a stop.
    client_closed_ = peer_closed;
    close(connection);
    done_ = true;
}

std::uint16_t UnusedPort() {
    std::uint16_t port = 0;
    // The port was just handed out by the system and nothing listens on it once it is closed.
    close(ListenOnLoopback(port));
    return port;
}

UnansweredListener::UnansweredListener() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 0) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (listener_ >= 0) close(listener_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Three non-blocking connects to a listener with backlog 0 that never calls accept fill its
    // queue. Their results are not checked.
    for (int i = 0; i < 3; ++i) {
        fillers_.push_back(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        connect(fillers_.back(), reinterpret_cast<sockaddr*>(&address), size);
    }
}

UnansweredListener::~UnansweredListener() {
    // The fillers are closed before the listener they are queued on.
    for (const int filler : fillers_) close(filler);
    close(listener_);
}

}  // namespace pixmora::test
