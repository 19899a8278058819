// One IPv4 TCP connection over POSIX sockets, every wait bounded by a time limit and
// ended at once by a cancel from another thread, with the name lookup and the waits it is
// made of. Every call of the system's socket interface is in this file's .cpp, so a port
// to another one (Winsock) replaces that file alone.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pixmora {

// A flag that one thread raises and another can wait for with poll, together with a
// socket: a pipe that turns readable once the flag is raised.

class PollableFlag {
public:
    // Throws SocketError when the system has no descriptors left for the pipe.
    PollableFlag();
    ~PollableFlag();
    PollableFlag(const PollableFlag&) = delete;
    PollableFlag& operator=(const PollableFlag&) = delete;

    // Safe from any thread, any number of times; the flag stays raised.
    void Raise();
    bool IsRaised() const { return raised_.load(); }
    // Readable from the moment the flag is raised, for poll's POLLIN; never read from.
    int ReadableDescriptor() const { return read_end_; }

private:
    std::atomic<bool> raised_{false};
    int read_end_ = -1;
    int write_end_ = -1;
};

// The one way the HTTP client waits: for a descriptor to be ready, until a point in time,
// and ended at once by a cancel raised on another thread.

using SteadyTime = std::chrono::steady_clock::time_point;

// Returns once `descriptor` is ready for `events` (or has failed, for the next call on it
// to report). Throws RequestCancelled when `cancel` is raised, also before the call, and
// TimeLimitExpired (a SocketError with ETIMEDOUT) once `until` has passed, even when the
// descriptor is ready: a peer that never stops sending cannot outlast the limit.
void WaitUntilReady(int descriptor, short events, SteadyTime until, const PollableFlag& cancel);

// The end of one wait of at most `wait`, never past `deadline`.
SteadyTime WaitEnd(std::chrono::milliseconds wait, SteadyTime deadline);

// Host names to IPv4 addresses, with a wait for the lookup that a time limit or a cancel
// can end while the lookup itself is left to finish on its own.

// A name to its first IPv4 address in host byte order (127.0.0.1 is 0x7F000001); failures
// are thrown, as SocketError for a name that cannot be found. Called on a thread of its own.
using HostLookup = std::function<std::uint32_t(const std::string& name)>;

// The system's lookup, IPv4 only.
std::uint32_t SystemHostLookup(const std::string& name);

// Runs `lookup` on a thread of its own and waits for its answer until `until`, throwing
// TimeLimitExpired then, or RequestCancelled as soon as `cancel` is raised. The lookup is
// then abandoned: it runs on to its end with copies of what it needs, and its answer is
// dropped.
std::uint32_t LookUpHost(const HostLookup& lookup, const std::string& name, SteadyTime until,
                         const PollableFlag& cancel);

// The connection.

class TcpSocket {
public:
    // Every wait, the name lookup's included, ends at once with RequestCancelled when
    // `cancel` is raised; `cancel` must outlive the socket.
    explicit TcpSocket(const PollableFlag& cancel) : cancel_(cancel) {}
    ~TcpSocket() { Close(); }
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Resolves `host` ("localhost" in any case, a dotted address, or a name given to
    // `lookup`) and connects; the lookup and the connect together wait at most `limit` and
    // never past `deadline`. Throws SocketError or RequestCancelled; the socket stays
    // closed then.
    void Connect(const std::string& host, std::uint16_t port, const HostLookup& lookup,
                 std::chrono::milliseconds limit, SteadyTime deadline);
    // Hands over every byte; each wait for room at most `wait`, never past `deadline`.
    void SendAll(std::string_view bytes, std::chrono::milliseconds wait, SteadyTime deadline);
    // Waits for data or the peer's close like SendAll; 0 means the peer closed.
    std::size_t Receive(char* buffer, std::size_t capacity, std::chrono::milliseconds wait,
                        SteadyTime deadline);
    // Without waiting: whether data or a close is ready to be read.
    bool HasIncoming() const;
    bool IsOpen() const { return fd_ >= 0; }
    // Shuts the sending direction down, then closes. Safe to call more than once.
    void Close();

private:
    void WaitFor(short events, SteadyTime until) const {
        WaitUntilReady(fd_, events, until, cancel_);
    }

    const PollableFlag& cancel_;
    int fd_ = -1;
};

}  // namespace pixmora
