// The HTTP client: its failures' texts, the address and request rules, the response
// reading over any byte source, and the exchange over a connection.
#include "update/http_client.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace pixmora {

// Texts of the HTTP client's failures.

HttpProtocolError::HttpProtocolError(int status_code, const std::string& status_line,
                                     std::string error_text)
    : HttpError(status_line), status_code_(status_code), error_text_(std::move(error_text)) {}

// The text comes from strerror, so ETIMEDOUT gives "Socket Error # " with its number, a CRLF, then
// the system's wording for it.
SocketError::SocketError(int code) : SocketError(code, std::strerror(code)) {}

SocketError::SocketError(int code, const std::string& text)
    : HttpError("Socket Error # " + std::to_string(code) + "\r\n" + text), code_(code) {}

// Being a SocketError, an expiry is also caught by any handler of SocketError; CutByALimit tells
// it apart by its own type.
TimeLimitExpired::TimeLimitExpired() : SocketError(ETIMEDOUT) {}

// Web address parsing for the HTTP client.

HttpUrl ParseHttpUrl(std::string_view address) {
    // Backslashes become slashes before any split, so they act as separators in the scheme mark,
    // the host part and the path alike.
    std::string text(address);
    std::replace(text.begin(), text.end(), '\\', '/');
    // A fragment is never sent and never part of the host.
    if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);

    HttpUrl url;
    const auto scheme_end = text.find("://");
    if (scheme_end == std::string::npos) {
        // No protocol and no host: the whole text is a target that cannot be fetched.
        url.target = text.empty() ? "/" : text;
        return url;
    }
    url.protocol = text.substr(0, scheme_end);
    const auto authority_begin = scheme_end + 3;
    const auto slash = text.find('/', authority_begin);
    std::string authority = text.substr(
        authority_begin, slash == std::string::npos ? std::string::npos : slash - authority_begin);
    url.target = slash == std::string::npos ? "/" : text.substr(slash);

    // Only the first '@' splits the user info from the host, and the first ':' inside it splits
    // user from password; with no colon the password is not set.
    if (const auto at = authority.find('@'); at != std::string::npos) {
        const std::string user_info = authority.substr(0, at);
        authority.erase(0, at + 1);
        const auto colon = user_info.find(':');
        url.user = user_info.substr(0, colon);
        if (colon != std::string::npos) url.password = user_info.substr(colon + 1);
    }
    // The port stays text here; PrepareGetRequest checks it and falls back to 80 when it is empty.
    const auto colon = authority.find(':');
    url.host = authority.substr(0, colon);
    if (colon != std::string::npos) url.port = authority.substr(colon + 1);
    return url;
}

// Port and Host rules of the request, and its bytes.

HttpRequest PrepareGetRequest(const HttpUrl& url) {
    std::string port_text = url.port;
    if (port_text.empty()) {
        // https is refused whether or not a port is written; with no port, any protocol but http
        // (an empty one too) is unknown, while with a port any protocol but https is sent as plain
        // HTTP.
        if (EqualsIgnoringCase(url.protocol, "https")) throw IoHandlerInvalid();
        if (!EqualsIgnoringCase(url.protocol, "http")) throw UnknownProtocol();
        port_text = "80";
    } else if (EqualsIgnoringCase(url.protocol, "https")) {
        throw IoHandlerInvalid();
    }

    unsigned value = 0;
    const char* end = port_text.data() + port_text.size();
    const auto [stop, error] = std::from_chars(port_text.data(), end, value);
    // from_chars into an unsigned takes no sign, blank or trailing text, so "+80", "80x" and
    // "70000" all give EINVAL; "0080" passes as 80.
    if (error != std::errc() || stop != end || value > 65535) throw SocketError(EINVAL);

    HttpRequest request;
    request.host = url.host;
    request.port = static_cast<std::uint16_t>(value);
    // The Host value keeps the port as written, so "0080" is carried and "80" is not.
    request.host_header = port_text == "80" ? url.host : url.host + ":" + port_text;
    request.target = url.target;
    return request;
}

std::string GetRequestText(const HttpRequest& request) {
    // The whole request is one string so that SendAll sends it as a single block; identity
    // encoding asks for a body the reader can take as it is, since it decodes nothing.
    return "GET " + request.target + " HTTP/1.1\r\n" + "Host: " + request.host_header + "\r\n" +
           "Accept: text/html, */*\r\n" + "Accept-Encoding: identity\r\n" +
           "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n" + "\r\n";
}

// Header lookup.

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// Bytes are folded one by one with tolower, so differing lengths fail at once and only single-byte
// letters compare without case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The first header with the name wins; lines starting with a space or tab are continuations, never
// names, and join that header's value with one space, so "X: a" then " b" gives "a b". An absent
// header gives an empty string.
std::string HttpHeaders::Value(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = lines_[i];
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) continue;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        if (!EqualsIgnoringCase(TrimBlanks(line.substr(0, colon)), name)) continue;
        std::string value(TrimBlanks(line.substr(colon + 1)));
        for (std::size_t next = i + 1; next < lines_.size(); ++next) {
            const std::string_view more = lines_[next];
            if (more.empty() || (more.front() != ' ' && more.front() != '\t')) break;
            value += ' ';
            value += TrimBlanks(more);
        }
        return value;
    }
    return {};
}

// Values derived from a response's status line and headers.

namespace {

// A whole decimal number that fits 32 bits, with an optional sign.
bool ParseDecimal(std::string_view text, std::int32_t& value) {
    // from_chars refuses a leading '+', so it is dropped here; a '-' is taken, and a value past 32
    // bits fails as out of range.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

// "HTTP/1.1 200 OK" gives "200 OK" after the first space, then "200", then 200; a line with no
// space or no number gives -1.
int ParseStatusCode(std::string_view status_line) {
    const auto first_space = status_line.find(' ');
    if (first_space == std::string_view::npos) return -1;
    std::string_view rest = TrimBlanks(status_line.substr(first_space + 1));
    rest = rest.substr(0, rest.find(' '));
    std::int32_t code = -1;
    return ParseDecimal(rest, code) ? code : -1;
}

// An absent or malformed length gives -1, which ReadBody reads as a body running to the close; "0"
// gives no body.
std::int32_t HttpResponse::ContentLength() const {
    const std::string text = headers.Value("Content-Length");
    std::int32_t length = -1;
    return ParseDecimal(text, length) ? length : -1;
}

// A substring match, case and all, so "gzip, chunked" counts as chunked.
bool HttpResponse::IsChunked() const {
    return headers.Value("Transfer-Encoding").find("chunked") != std::string::npos;
}

// With neither header present the connection counts as kept.
bool HttpResponse::KeepAlive() const {
    return !EqualsIgnoringCase(headers.Value("Connection"), "close") &&
           !EqualsIgnoringCase(headers.Value("Proxy-Connection"), "close");
}

// In-memory byte source.

MemoryByteSource::MemoryByteSource(std::string_view bytes, std::size_t piece)
    : bytes_(bytes), piece_(std::max<std::size_t>(piece, 1)) {}

// At most piece_ bytes a call, so a test can split a response anywhere; once Remaining() is 0 it
// returns 0, which a reader takes as the close.
std::size_t MemoryByteSource::Receive(char* buffer, std::size_t capacity) {
    const std::size_t count = std::min({capacity, piece_, Remaining()});
    std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return count;
}

// Response reading over any byte source.

std::int32_t ParseChunkSize(std::string_view line) {
    // Hex digits up to the first space, at most eight: "1a" gives 26; anything unreadable gives 0,
    // which ends a chunked body.
    const std::string_view digits = line.substr(0, line.find(' '));
    if (digits.empty() || digits.size() > 8) return 0;
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (error != std::errc() || stop != end) return 0;
    return static_cast<std::int32_t>(value);
}

HttpResponseReader::HttpResponseReader(ByteSource& source, HttpReaderLimits limits)
    : source_(source), limits_(limits) {}

// Bytes before offset_ are dropped before the buffer grows, so pending_ holds only unread bytes; a
// throwing source leaves the buffer as it was, and after a 0 every later call returns false
// without asking the source.
bool HttpResponseReader::Fill() {
    if (closed_) return false;
    if (offset_ > 0) {
        pending_.erase(0, offset_);
        offset_ = 0;
    }
    const std::size_t old_size = pending_.size();
    pending_.resize(old_size + limits_.receive_size);
    std::size_t got = 0;
    try {
        got = source_.Receive(pending_.data() + old_size, limits_.receive_size);
    } catch (...) {
        pending_.resize(old_size);
        throw;
    }
    pending_.resize(old_size + got);
    if (got == 0) closed_ = true;
    return got > 0;
}

// searched counts bytes already scanned past offset_, so no byte is scanned twice; it stays valid
// after Fill because it is relative to offset_. The limit counts a CR but not the LF.
std::string HttpResponseReader::ReadLine() {
    std::size_t searched = 0;
    for (;;) {
        const auto lf = pending_.find('\n', offset_ + searched);
        if (lf != std::string::npos) {
            if (lf - offset_ > limits_.max_line_length) throw MaxLineLengthExceeded();
            std::string line = pending_.substr(offset_, lf - offset_);
            offset_ = lf + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        searched = pending_.size() - offset_;
        if (searched > limits_.max_line_length) throw MaxLineLengthExceeded();
        if (!Fill()) throw ConnectionClosedGracefully();
    }
}

std::size_t HttpResponseReader::TakePending(std::size_t count, std::string& out) {
    const std::size_t taken = std::min(count, pending_.size() - offset_);
    out.append(pending_, offset_, taken);
    offset_ += taken;
    return taken;
}

// Fewer than count bytes come back only when the source has closed.
std::size_t HttpResponseReader::ReadUpTo(std::size_t count, std::string& out) {
    std::size_t got = TakePending(count, out);
    while (got < count && Fill()) got += TakePending(count - got, out);
    return got;
}

// Written as a subtraction so out.size() + more cannot wrap; what out held before this response
// counts against the limit.
void HttpResponseReader::CheckRoom(const std::string& out, std::size_t more) const {
    if (more > limits_.max_body_bytes || out.size() > limits_.max_body_bytes - more)
        throw ResponseTooLarge();
}

// A blank line ends the headers, and at most max_header_lines are read.
void HttpResponseReader::ReadHeaderLines() {
    for (std::size_t count = 0; count < limits_.max_header_lines; ++count) {
        std::string line;
        try {
            line = ReadLine();
        } catch (const ConnectionClosedGracefully&) {
            return;  // a close here ends the headers; the body rules decide what follows
        }
        if (line.empty()) return;
        response_.headers.Add(std::move(line));
    }
}

// Each 100 interim response is dropped with its headers, and reading starts over for the next
// status line.
void HttpResponseReader::ReadStatusAndHeaders() {
    do {
        response_ = HttpResponse{};
        response_.status_line = ReadLine();
        response_.status_code = ParseStatusCode(response_.status_line);
        ReadHeaderLines();
    } while (response_.status_code == 100);
}

// Each chunk is a size line, its data, then the line closing the data, whose bytes are thrown
// away; room is checked before the data is read, and one more line is read after the zero chunk.
void HttpResponseReader::ReadChunkedBody(std::string& out) {
    for (;;) {
        const std::int32_t size = ParseChunkSize(ReadLine());
        if (size <= 0) break;
        const auto count = static_cast<std::size_t>(size);
        CheckRoom(out, count);
        if (ReadUpTo(count, out) < count) throw ConnectionClosedGracefully();
        ReadLine();
    }
    ReadLine();
}

// A reserve that fails is reported as ResponseTooLarge, so a huge declared length fails like the
// size limit and CutByALimit drops its bytes.
void HttpResponseReader::ReadSizedBody(std::int32_t length, std::string& out) {
    const auto count = static_cast<std::size_t>(length);
    CheckRoom(out, count);
    try {
        out.reserve(out.size() + count);
    } catch (const std::bad_alloc&) {
        throw ResponseTooLarge();
    } catch (const std::length_error&) {
        throw ResponseTooLarge();
    }
    // A close before the end keeps what arrived; give back the room reserved for the rest.
    if (ReadUpTo(count, out) < count) out.shrink_to_fit();
}

// Each pass checks room for what is buffered before taking it; the source's close ends the body.
void HttpResponseReader::ReadBodyUntilClose(std::string& out) {
    for (;;) {
        const std::size_t available = pending_.size() - offset_;
        CheckRoom(out, available);
        TakePending(available, out);
        if (!Fill()) return;
    }
}

// Chunked wins over Content-Length; a length of 0 reads nothing, a negative one reads until the
// close.
void HttpResponseReader::ReadBody(std::string& out) {
    if (response_.IsChunked()) {
        ReadChunkedBody(out);
        return;
    }
    const std::int32_t length = response_.ContentLength();
    if (length > 0) {
        ReadSizedBody(length, out);
    } else if (length < 0) {
        ReadBodyUntilClose(out);
    }
}

// complete_ is false until the body has been read, so any throw leaves it false. A redirect is any
// 3xx but 304, or any response with a Location; the body of anything other than a non-redirect 2xx
// goes into error_text, so the connection stays in step. A code listed in statuses_to_pass then
// returns normally, with body left untouched (a 404 with 404 listed); others throw with that text.
void HttpResponseReader::ReadResponse(std::string& body, const std::vector<int>& statuses_to_pass) {
    complete_ = false;
    ReadStatusAndHeaders();
    const int code = response_.status_code;
    const bool redirect =
        (code >= 300 && code <= 399 && code != 304) || !response_.Location().empty();
    if (!redirect && code >= 200 && code <= 299) {
        if (code != 204) ReadBody(body);
        complete_ = true;
        return;
    }
    std::string error_text;
    ReadBody(error_text);
    complete_ = true;
    if (std::find(statuses_to_pass.begin(), statuses_to_pass.end(), code) != statuses_to_pass.end())
        return;
    throw HttpProtocolError(code, response_.status_line, error_text);
}

// The HTTP client's exchange: connect, send the request as one block, read the response,
// then keep or close the connection.

namespace {

// Whether the failure being handled is the expiry of a time limit or a body over the size
// limit.
bool CutByALimit() {
    // Rethrows the failure being handled to test its type, so it may only be called inside a catch
    // block.
    try {
        throw;
    } catch (const TimeLimitExpired&) {
        return true;
    } catch (const ResponseTooLarge&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The response reader's byte source over an open connection, with the client's time limits.
class SocketByteSource : public ByteSource {
public:
    // Each Receive is bounded by wait for itself and by the exchange's one deadline.
    SocketByteSource(TcpSocket& socket, std::chrono::milliseconds wait, SteadyTime deadline)
        : socket_(socket), wait_(wait), deadline_(deadline) {}
    std::size_t Receive(char* buffer, std::size_t capacity) override {
        return socket_.Receive(buffer, capacity, wait_, deadline_);
    }

private:
    TcpSocket& socket_;
    std::chrono::milliseconds wait_;
    SteadyTime deadline_;
};

}  // namespace

// The response is recorded even after a failure, in whatever part was read.
void HttpClient::EndExchange(const HttpResponseReader& reader) {
    last_response_ = reader.Response();
    // A response cut off by a failure, or followed by bytes nobody asked for, leaves the
    // connection out of step: never reuse it.
    const bool keep = reader.Complete() && !reader.PeerClosed() && !reader.HasUnreadBytes() &&
                      reader.Response().KeepAlive();
    if (!keep) socket_.Close();
}

void HttpClient::Get(std::string_view address, std::string& body,
                     const std::vector<int>& statuses_to_pass) {
    // A raised cancel is checked once, before any address parsing or connecting.
    if (cancel_.IsRaised()) throw RequestCancelled();
    const HttpRequest request = PrepareGetRequest(ParseHttpUrl(address));
    const HttpTimeLimits& limits = settings_.limits;
    // One deadline covers connect, send and read together.
    const SteadyTime deadline = std::chrono::steady_clock::now() + limits.total;

    // A kept connection to another server, or one with something unread (most often the
    // server's close), is not reused.
    if (socket_.IsOpen() && (request.host != connected_host_ || request.port != connected_port_ ||
                             socket_.HasIncoming()))
        socket_.Close();
    // Cleared before connecting, so a failed connect leaves no earlier response behind.
    last_response_ = HttpResponse{};
    if (!socket_.IsOpen()) {
        socket_.Connect(request.host, request.port, settings_.host_lookup, limits.connect,
                        deadline);
        connected_host_ = request.host;
        connected_port_ = request.port;
    }

    SocketByteSource source(socket_, limits.wait, deadline);
    HttpReaderLimits reader_limits;
    reader_limits.max_body_bytes = settings_.max_body_bytes;
    HttpResponseReader reader(source, reader_limits);
    // body is appended to, not replaced; a cut by a limit shrinks it back to this size, while
    // other failures keep what arrived.
    const std::size_t body_before = body.size();
    try {
        socket_.SendAll(GetRequestText(request), limits.wait, deadline);
        reader.ReadResponse(body, statuses_to_pass);
    } catch (...) {
        EndExchange(reader);
        // A response cut by one of the client's own limits is no answer: none of it is
        // handed over.
        if (CutByALimit()) body.resize(body_before);
        throw;
    }
    EndExchange(reader);
}

}  // namespace pixmora
