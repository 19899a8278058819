// POSIX implementation of the HTTP client's connection: the pipe behind the pollable
// flag, poll, the name lookup and the socket calls.
#include "update/tcp_socket.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include "update/http_client.h"

namespace pixmora {

// POSIX pipe behind the pollable flag.

PollableFlag::PollableFlag() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw SocketError(errno);
    read_end_ = ends[0];
    write_end_ = ends[1];
}

PollableFlag::~PollableFlag() {
    close(read_end_);
    close(write_end_);
}

void PollableFlag::Raise() {
    // Only the first raise writes, so the pipe never fills and the write never blocks.
    if (raised_.exchange(true)) return;
    const char byte = 1;
    while (write(write_end_, &byte, 1) < 0 && errno == EINTR) {
    }
}

// poll over the descriptor and the cancel flag's pipe.

void WaitUntilReady(int descriptor, short events, SteadyTime until, const PollableFlag& cancel) {
    using std::chrono::ceil;
    using std::chrono::milliseconds;
    for (;;) {
        if (cancel.IsRaised()) throw RequestCancelled();
        const auto left = until - std::chrono::steady_clock::now();
        if (left <= left.zero()) throw TimeLimitExpired();
        // Rounded up so a wait never ends a fraction of a millisecond early.
        const int timeout = static_cast<int>(ceil<milliseconds>(left).count());
        pollfd entries[2] = {{descriptor, events, 0}, {cancel.ReadableDescriptor(), POLLIN, 0}};
        const int ready = poll(entries, 2, timeout);
        if (ready < 0 && errno != EINTR) throw SocketError(errno);
        if (ready <= 0) continue;
        if (entries[1].revents != 0) throw RequestCancelled();
        if (entries[0].revents != 0) return;
    }
}

SteadyTime WaitEnd(std::chrono::milliseconds wait, SteadyTime deadline) {
    return std::min(std::chrono::steady_clock::now() + wait, deadline);
}

// Name lookups on a thread of their own.
//
// The system's getaddrinfo has no time limit and cannot be interrupted, so the only way
// not to wait for a resolver that hangs is to stop waiting and leave the lookup behind.
// glibc's getaddrinfo_a does the lookup in the background too, but it is glibc's alone,
// gai_cancel cannot stop a request already under way, and an abandoned request's control
// block must then stay alive until glibc is done with it, announced by a signal or a thread
// of glibc's choosing. A plain thread sharing its result through a shared_ptr gives the same
// with standard C++ only: whichever of the waiter and the lookup ends last frees the shared
// state, and any lookup function, the tests' own included, runs the same way.

namespace {

// What the waiting caller and the lookup's thread share.
struct PendingLookup {
    PollableFlag done;
    std::mutex mutex;
    std::uint32_t address = 0;
    std::exception_ptr failure;
};

}  // namespace

std::uint32_t SystemHostLookup(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (status != 0) {
        if (status == EAI_SYSTEM) throw SocketError(errno);
        throw SocketError(status, gai_strerror(status));
    }
    const std::uint32_t address =
        ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return address;
}

std::uint32_t LookUpHost(const HostLookup& lookup, const std::string& name, SteadyTime until,
                         const PollableFlag& cancel) {
    auto pending = std::make_shared<PendingLookup>();
    try {
        std::thread([pending, lookup, name] {
            std::uint32_t address = 0;
            std::exception_ptr failure;
            try {
                address = lookup(name);
            } catch (...) {
                failure = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(pending->mutex);
                pending->address = address;
                // Moved, not copied: the failure's reference count then changes hands under
                // the lock only, and the waiter alone drops it.
                pending->failure = std::move(failure);
            }
            pending->done.Raise();
        }).detach();
    } catch (const std::system_error& e) {
        throw SocketError(e.code().value());
    }
    WaitUntilReady(pending->done.ReadableDescriptor(), POLLIN, until, cancel);
    std::exception_ptr failure;
    std::uint32_t address = 0;
    {
        std::lock_guard<std::mutex> lock(pending->mutex);
        failure = std::move(pending->failure);
        address = pending->address;
    }
    if (failure) std::rethrow_exception(failure);
    return address;
}

// The connection.

namespace {

in_addr ResolveIpv4(const std::string& host, const HostLookup& lookup, SteadyTime until,
                    const PollableFlag& cancel) {
    in_addr address{};
    if (strcasecmp(host.c_str(), "localhost") == 0) {
        address.s_addr = htonl(INADDR_LOOPBACK);
    } else if (inet_pton(AF_INET, host.c_str(), &address) != 1) {
        address.s_addr = htonl(LookUpHost(lookup, host, until, cancel));
    }
    return address;
}

}  // namespace

void TcpSocket::Connect(const std::string& host, std::uint16_t port, const HostLookup& lookup,
                        std::chrono::milliseconds limit, SteadyTime deadline) {
    Close();
    const SteadyTime until = WaitEnd(limit, deadline);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr = ResolveIpv4(host, lookup, until, cancel_);

    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0) throw SocketError(errno);
    try {
        const int no_delay = 0;  // small writes may wait to be coalesced
        if (setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &no_delay, sizeof no_delay) != 0)
            throw SocketError(errno);
        if (connect(fd_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
            if (errno != EINPROGRESS) throw SocketError(errno);
            WaitFor(POLLOUT, until);
            int failure = 0;
            socklen_t size = sizeof failure;
            if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &failure, &size) != 0) failure = errno;
            if (failure != 0) throw SocketError(failure);
        }
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
}

void TcpSocket::SendAll(std::string_view bytes, std::chrono::milliseconds wait,
                        SteadyTime deadline) {
    while (!bytes.empty()) {
        // Waiting first, even when there is room, checks the deadline and a cancel.
        WaitFor(POLLOUT, WaitEnd(wait, deadline));
        const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            throw SocketError(errno);
        }
    }
}

std::size_t TcpSocket::Receive(char* buffer, std::size_t capacity, std::chrono::milliseconds wait,
                               SteadyTime deadline) {
    for (;;) {
        // Waiting first, even when bytes are there, checks the deadline and a cancel.
        WaitFor(POLLIN, WaitEnd(wait, deadline));
        const ssize_t got = recv(fd_, buffer, capacity, 0);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) throw SocketError(errno);
    }
}

bool TcpSocket::HasIncoming() const {
    if (fd_ < 0) return false;
    pollfd entry{fd_, POLLIN, 0};
    return poll(&entry, 1, 0) != 0;
}

void TcpSocket::Close() {
    if (fd_ < 0) return;
    shutdown(fd_, SHUT_WR);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace pixmora
