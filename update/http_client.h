// A small blocking HTTP/1.1 client for one GET at a time over IPv4: no redirects, no
// cookies, no credentials, no secure transport, a time limit on every wait and on the
// whole exchange, and a cancel that another thread can raise. Here with what it is made
// of: its failures, the address and the request, and the reading of the response.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "update/tcp_socket.h"

namespace pixmora {

// The failures an HTTP exchange reports to its caller, one class per kind, each with the
// text the user would see.

// Base of every failure of the HTTP client.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server answered with a status that is not a success (redirects included). The
// message is the status line as received; the body that came with it is kept apart.
class HttpProtocolError : public HttpError {
public:
    HttpProtocolError(int status_code, const std::string& status_line, std::string error_text);
    int StatusCode() const { return status_code_; }
    const std::string& ErrorText() const { return error_text_; }

private:
    int status_code_;
    std::string error_text_;
};

// A socket call failed (lookup, connect, send, receive, or an expired time limit); carries
// the system's error code.
class SocketError : public HttpError {
public:
    explicit SocketError(int code);
    // For codes that do not come from errno (host name lookups).
    SocketError(int code, const std::string& text);
    int Code() const { return code_; }

private:
    int code_;
};

// One of the client's own time limits expired: ETIMEDOUT and its text.
class TimeLimitExpired : public SocketError {
public:
    TimeLimitExpired();
};

// The peer closed the connection before a line or a chunk was complete.
class ConnectionClosedGracefully : public HttpError {
public:
    ConnectionClosedGracefully() : HttpError("Connection Closed Gracefully.") {}
};

class MaxLineLengthExceeded : public HttpError {
public:
    MaxLineLengthExceeded() : HttpError("Max line length exceeded.") {}
};

// An address whose protocol is neither http nor https and that names no port.
class UnknownProtocol : public HttpError {
public:
    UnknownProtocol() : HttpError("Unknown Protocol") {}
};

// An https address: the client has no secure transport.
class IoHandlerInvalid : public HttpError {
public:
    IoHandlerInvalid() : HttpError("IOHandler value is not valid") {}
};

// The exchange was cancelled from another thread (HttpClient::Cancel).
class RequestCancelled : public HttpError {
public:
    RequestCancelled() : HttpError("Request cancelled.") {}
};

// A body larger than the client accepts (or than memory can hold).
class ResponseTooLarge : public HttpError {
public:
    ResponseTooLarge() : HttpError("Response body too large") {}
};

// Splitting a web address into the parts the HTTP client needs.

struct HttpUrl {
    std::string protocol;  // text before "://", as written
    std::string user;
    std::string password;
    std::string host;    // as written
    std::string port;    // as written; empty when the address names none
    std::string target;  // from the "/" after the host, "/" when empty, no fragment
};

// Never fails: every string gives some parts; whether they can be used is decided when
// the request is prepared. "\" counts as "/"; no percent coding either way.
HttpUrl ParseHttpUrl(std::string_view address);

// The one request the HTTP client sends: where it goes and its exact bytes.

struct HttpRequest {
    std::string host;         // to resolve, as written in the address
    std::uint16_t port = 80;  // numeric port to connect to
    std::string host_header;  // host, plus ":" and the port when it is not 80
    std::string target;
};

// Throws IoHandlerInvalid for https, UnknownProtocol for another protocol without a port,
// and SocketError(EINVAL) for a port that is not a number from 0 to 65535.
HttpRequest PrepareGetRequest(const HttpUrl& url);

// The request as one block: request line, Host, Accept, Accept-Encoding, User-Agent, empty
// line, each ended by CR LF.
std::string GetRequestText(const HttpRequest& request);

// The header lines of a response in arrival order, with lookup by name.

class HttpHeaders {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // Value of the first line whose name (text before its first ":") equals `name` in any
    // letter case, trimmed, with continuation lines (starting with a space or a tab)
    // trimmed and joined by one space. Empty when no line has the name.
    std::string Value(std::string_view name) const;

private:
    std::vector<std::string> lines_;
};

// Removes spaces and control characters at both ends.
std::string_view TrimBlanks(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// What the client knows about one response: its status line, headers and the values it
// derives from them.

struct HttpResponse {
    std::string status_line;
    int status_code = -1;  // -1 when the second word of the status line is not a number
    HttpHeaders headers;

    // Content-Length as a signed 32-bit number, -1 when absent or not a number.
    std::int32_t ContentLength() const;
    bool HasContentLength() const { return ContentLength() >= 0; }
    bool IsChunked() const;
    std::string Location() const { return headers.Value("Location"); }
    // False when Connection or Proxy-Connection says "close".
    bool KeepAlive() const;
};

// Second space-separated word of a status line as a decimal number, -1 otherwise.
int ParseStatusCode(std::string_view status_line);

// Where the response reader takes its bytes from: a connection, or memory in tests.

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Waits for bytes and copies at most `capacity` of them; 0 means the peer has closed.
    // Failures (a broken connection, an expired time limit) are thrown.
    virtual std::size_t Receive(char* buffer, std::size_t capacity) = 0;
};

// A byte source over a block of memory, handing it out in pieces of a chosen size, so the
// response reader can be driven without a connection.

class MemoryByteSource : public ByteSource {
public:
    // `piece` bounds every Receive, to imitate data arriving in parts (0 counts as 1).
    explicit MemoryByteSource(std::string_view bytes, std::size_t piece = 32768);
    std::size_t Receive(char* buffer, std::size_t capacity) override;
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    std::string bytes_;
    std::size_t piece_;
    std::size_t position_ = 0;
};

// Reads one response from a byte source: status line and headers (again after each 100),
// the decision on the status, and the body by chunks, by length or up to the close.

struct HttpReaderLimits {
    std::size_t max_line_length = 16384;  // bytes before the LF
    std::size_t max_header_lines = 255;
    std::size_t receive_size = 32768;  // at most this much per Receive
    std::size_t max_body_bytes = std::size_t{64} << 20;
};

class HttpResponseReader {
public:
    explicit HttpResponseReader(ByteSource& source, HttpReaderLimits limits = {});

    // Reads the whole response. A 2xx status (no redirect) appends its body to `body`
    // (nothing for 204); any other status reads its body apart and throws HttpProtocolError
    // with it, unless the status is one of `statuses_to_pass`. Other failures are thrown as
    // they occur; bytes already appended to `body` stay there.
    void ReadResponse(std::string& body, const std::vector<int>& statuses_to_pass = {});

    // The last response record read, also after a failure.
    const HttpResponse& Response() const { return response_; }
    // True once the response has been read to its end (a protocol error included).
    bool Complete() const { return complete_; }
    bool PeerClosed() const { return closed_; }
    // Bytes received beyond what the response used.
    bool HasUnreadBytes() const { return offset_ < pending_.size(); }

    // One line without its LF and one CR before it.
    std::string ReadLine();

private:
    void ReadStatusAndHeaders();
    void ReadHeaderLines();
    void ReadBody(std::string& out);
    void ReadChunkedBody(std::string& out);
    void ReadSizedBody(std::int32_t length, std::string& out);
    void ReadBodyUntilClose(std::string& out);
    // Appends at most `count` bytes to `out`; fewer only when the peer closed.
    std::size_t ReadUpTo(std::size_t count, std::string& out);
    std::size_t TakePending(std::size_t count, std::string& out);
    void CheckRoom(const std::string& out, std::size_t more) const;
    bool Fill();

    ByteSource& source_;
    HttpReaderLimits limits_;
    HttpResponse response_;
    std::string pending_;
    std::size_t offset_ = 0;
    bool closed_ = false;
    bool complete_ = false;
};

// A chunk-size line: the text before its first space as a hexadecimal number of at most
// eight digits (taken as signed 32 bits), 0 when it is not one.
std::int32_t ParseChunkSize(std::string_view line);

// The client: one exchange at a time over a connection it may keep.

struct HttpTimeLimits {
    std::chrono::milliseconds connect{5000};  // to open the connection, name lookup included
    std::chrono::milliseconds wait{5000};     // each wait for data or for room to send
    // The whole exchange, from the name lookup to the last byte, however fast bytes come.
    std::chrono::milliseconds total{15000};
};

struct HttpClientSettings {
    HttpTimeLimits limits;
    // Larger bodies fail with ResponseTooLarge instead of filling memory.
    std::size_t max_body_bytes = HttpReaderLimits{}.max_body_bytes;
    // Turns host names into addresses; tests put a lookup of their own here.
    HostLookup host_lookup = SystemHostLookup;
};

class HttpClient {
public:
    // Both throw SocketError when the system has no descriptors left.
    HttpClient() = default;
    explicit HttpClient(HttpClientSettings settings) : settings_(std::move(settings)) {}
    // Closes a connection kept open by the last exchange.
    ~HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpClientSettings& Settings() { return settings_; }
    const HttpClientSettings& Settings() const { return settings_; }

    // One exchange. A success appends the body to `body`; every failure is thrown as one of
    // the HttpError classes above, and what was already appended stays, except that a
    // response cut by a limit (TimeLimitExpired, ResponseTooLarge) appends nothing. A
    // status in `statuses_to_pass` is not an error (its body is read and dropped). The
    // connection is kept for the next Get to the same host and port only when the response
    // was read to its end, nothing followed it, the server left it open and did not ask to
    // close it.
    void Get(std::string_view address, std::string& body,
             const std::vector<int>& statuses_to_pass = {});

    // Ends an exchange under way on another thread at once: its Get throws
    // RequestCancelled, and so does every later Get, before connecting. The only member
    // that may be called while another thread is in Get.
    void Cancel() { cancel_.Raise(); }
    bool Cancelled() const { return cancel_.IsRaised(); }

    bool Connected() const { return socket_.IsOpen(); }
    // The record of the last response read, also after a failure.
    const HttpResponse& LastResponse() const { return last_response_; }

private:
    void EndExchange(const HttpResponseReader& reader);

    HttpClientSettings settings_;
    PollableFlag cancel_;
    TcpSocket socket_{cancel_};
    std::string connected_host_;
    std::uint16_t connected_port_ = 0;
    HttpResponse last_response_;
};

}  // namespace pixmora
