// The HTTP client and its parts: address parsing and the request's rules, response reading
// over in-memory bytes, and the whole exchange against real servers on 127.0.0.1.
#include <cerrno>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/hanging_lookup.h"
#include "support/scripted_server.h"
#include "update/http_client.h"

namespace pixmora {
namespace {

// Address parsing and the port, Host and protocol rules of the request.

TEST(HttpUrlTest, Parts) {
    struct Case {
        std::string address, protocol, user, password, host, port, target;
    };
    const std::vector<Case> cases = {
        {"http://www.tolvek.example/tolvek/Pixmora/Pixmora.ver", "http", "", "",
         "www.tolvek.example", "", "/tolvek/Pixmora/Pixmora.ver"},
        {"http://host", "http", "", "", "host", "", "/"},
        {"http://host:8080/a/b?x=%20y#frag", "http", "", "", "host", "8080", "/a/b?x=%20y"},
        {"http://me:secret@host:81/p", "http", "me", "secret", "host", "81", "/p"},
        {"http:\\\\host\\dir\\file.ver", "http", "", "", "host", "", "/dir/file.ver"},
        {"HTTP://Host.Example/", "HTTP", "", "", "Host.Example", "", "/"},
        {"ftp://files/x", "ftp", "", "", "files", "", "/x"},
        {"no-scheme/x", "", "", "", "", "", "no-scheme/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const HttpUrl url = ParseHttpUrl(c.address);
        EXPECT_EQ(url.protocol, c.protocol);
        EXPECT_EQ(url.user, c.user);
        EXPECT_EQ(url.password, c.password);
        EXPECT_EQ(url.host, c.host);
        EXPECT_EQ(url.port, c.port);
        EXPECT_EQ(url.target, c.target);
    }
}

TEST(HttpRequestTest, PortAndHostHeader) {
    struct Case {
        std::string address, host_header;
        std::uint16_t port;
    };
    const std::vector<Case> cases = {
        {"http://www.tolvek.example/v", "www.tolvek.example", 80},
        {"http://LocalHost:80/v", "LocalHost", 80},
        {"http://LocalHost:8080/v", "LocalHost:8080", 8080},
        {"HtTp://h/v", "h", 80},
        {"gopher://h:70/v", "h:70", 70},
    };
    for (const Case& c : cases) {
        const HttpRequest request = PrepareGetRequest(ParseHttpUrl(c.address));
        EXPECT_EQ(request.host_header, c.host_header) << c.address;
        EXPECT_EQ(request.port, c.port) << c.address;
    }
}

TEST(HttpRequestTest, AddressesThatCannotBeServed) {
    auto message = [](const std::string& address) -> std::string {
        try {
            PrepareGetRequest(ParseHttpUrl(address));
        } catch (const HttpError& e) {
            return e.what();
        }
        return "served";
    };
    EXPECT_EQ(message("https://h/v"), "IOHandler value is not valid");
    EXPECT_EQ(message("HTTPS://h:443/v"), "IOHandler value is not valid");
    EXPECT_EQ(message("ftp://h/v"), "Unknown Protocol");
    EXPECT_EQ(message("h/v"), "Unknown Protocol");
    EXPECT_EQ(message("http://h:port/v"), "Socket Error # 22\r\nInvalid argument");
    EXPECT_EQ(message("http://h:65536/v"), "Socket Error # 22\r\nInvalid argument");
}

TEST(HttpRequestTest, RequestBytes) {
    HttpRequest request;
    request.host_header = "h:81";
    request.target = "/a b";
    EXPECT_EQ(GetRequestText(request),
              "GET /a b HTTP/1.1\r\nHost: h:81\r\nAccept: text/html, */*\r\n"
              "Accept-Encoding: identity\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
              "\r\n");
}

// Response reading over in-memory bytes: status decisions, header rules and every way a
// body can be framed, each fed whole and one byte at a time.

struct ReadOutcome {
    std::string body;
    std::string failure;  // "" on success, else the kind
    std::string message;
    int status = 0;
    std::string error_text;
    std::size_t header_lines = 0;
};

ReadOutcome Read(const std::string& bytes, std::size_t piece, const std::vector<int>& pass = {},
                 HttpReaderLimits limits = {}) {
    MemoryByteSource source(bytes, piece);
    HttpResponseReader reader(source, limits);
    ReadOutcome outcome;
    try {
        reader.ReadResponse(outcome.body, pass);
    } catch (const HttpProtocolError& e) {
        outcome.failure = "protocol";
        outcome.message = e.what();
        outcome.status = e.StatusCode();
        outcome.error_text = e.ErrorText();
    } catch (const ConnectionClosedGracefully& e) {
        outcome.failure = "closed";
        outcome.message = e.what();
    } catch (const MaxLineLengthExceeded& e) {
        outcome.failure = "line";
        outcome.message = e.what();
    } catch (const ResponseTooLarge& e) {
        outcome.failure = "large";
        outcome.message = e.what();
    }
    if (outcome.failure.empty()) outcome.status = reader.Response().status_code;
    outcome.header_lines = reader.Response().headers.Lines().size();
    return outcome;
}

struct Row {
    const char* name;
    std::string response;
    std::string body;
    std::string failure;
    int status;
    std::string error_text;
};

const std::string kOk = "HTTP/1.1 200 OK\r\n";

std::vector<Row> Rows() {
    return {
        {"length", kOk + "Content-Length: 4\r\n\r\nV2.1", "V2.1", "", 200, ""},
        {"chunked", kOk + "Transfer-Encoding: chunked\r\n\r\n4\r\nV2.1\r\n0\r\n\r\n", "V2.1", "",
         200, ""},
        {"two chunks", kOk + "Transfer-Encoding: chunked\r\n\r\n2 x\r\nV2\r\n2\r\n.1\r\n0\r\n\r\n",
         "V2.1", "", 200, ""},
        {"until close", kOk + "\r\nV2.1\r\n", "V2.1\r\n", "", 200, ""},
        {"length cut short", kOk + "Content-Length: 10\r\n\r\nV2.1", "V2.1", "", 200, ""},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", "", "", 204, ""},
        {"continue then ok",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 100 Continue\r\nX: y\r\n\r\n" + kOk +
             "Content-Length: 4\r\n\r\nV2.1",
         "V2.1", "", 200, ""},
        {"ok with location", kOk + "Location: http://a/\r\nContent-Length: 4\r\n\r\nV2.1", "",
         "protocol", 200, "V2.1"},
        {"moved", "HTTP/1.1 301 Moved\r\nLocation: /x\r\nContent-Length: 3\r\n\r\nbye", "",
         "protocol", 301, "bye"},
        {"found without location", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", "",
         "protocol", 302, ""},
        {"not modified", "HTTP/1.1 304 Not Modified\r\nContent-Length: 0\r\n\r\n", "", "protocol",
         304, ""},
        {"not found html", "HTTP/1.1 404 Not Found\r\nContent-Length: 13\r\n\r\n<h1>gone</h1>", "",
         "protocol", 404, "<h1>gone</h1>"},
        {"server error html until close", "HTTP/1.1 500 Oops\r\n\r\n<p>down</p>", "", "protocol",
         500, "<p>down</p>"},
        {"error body chunked",
         "HTTP/1.1 404 Not Found\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nnot\r\n0\r\n\r\n", "",
         "protocol", 404, "not"},
        {"status not a number", "HTTP/1.1 abc\r\nContent-Length: 0\r\n\r\n", "", "protocol", -1,
         ""},
        {"unauthorized", "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n", "", "protocol",
         401, ""},
        {"capital Chunked is not chunked",
         kOk + "Transfer-Encoding: Chunked\r\n\r\n4\r\nV2.1\r\n0\r\n\r\n", "4\r\nV2.1\r\n0\r\n\r\n",
         "", 200, ""},
        {"chunked wins over length",
         kOk + "Content-Length: 100\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nV2.1\r\n0\r\n\r\n",
         "V2.1", "", 200, ""},
        {"chunk extension ends the body",
         kOk + "Transfer-Encoding: chunked\r\n\r\n4;name=value\r\nV2.1\r\n0\r\n\r\n", "", "", 200,
         ""},
        {"continued header with tab",
         kOk + "Transfer-Encoding: identity,\r\n\tchunked\r\n\r\n4\r\nV2.1\r\n0\r\n\r\n", "V2.1",
         "", 200, ""},
        {"lower-case name", kOk + "content-length: 4\r\n\r\nV2.1 and more", "V2.1", "", 200, ""},
        {"first header counts", kOk + "Content-Length: 2\r\nContent-Length: 4\r\n\r\nV2.1", "V2",
         "", 200, ""},
        {"length zero", kOk + "Content-Length: 0\r\n\r\nV2.1", "", "", 200, ""},
        {"negative length reads to close", kOk + "Content-Length: -5\r\n\r\nV2.1", "V2.1", "", 200,
         ""},
        {"length beyond 32 bits reads to close", kOk + "Content-Length: 4294967300\r\n\r\nV2.1",
         "V2.1", "", 200, ""},
        {"close during headers", kOk + "Content-Length: 4\r\n", "", "", 200, ""},
        {"close inside a chunk", kOk + "Transfer-Encoding: chunked\r\n\r\n8\r\nV2.1", "V2.1",
         "closed", 0, ""},
        {"close before the status line ends", "HTTP/1.1 200", "", "closed", 0, ""},
        {"nothing at all", "", "", "closed", 0, ""},
        {"length too large to hold", kOk + "Content-Length: 2147483647\r\n\r\nV2.1", "", "large", 0,
         ""},
    };
}

TEST(HttpResponseReaderTest, ResponsesWholeAndByteByByte) {
    for (const Row& row : Rows()) {
        for (const std::size_t piece : {std::size_t{32768}, std::size_t{1}}) {
            SCOPED_TRACE(std::string(row.name) + " piece " + std::to_string(piece));
            const ReadOutcome outcome = Read(row.response, piece);
            EXPECT_EQ(outcome.body, row.body);
            EXPECT_EQ(outcome.failure, row.failure);
            if (row.failure.empty() || row.failure == "protocol") {
                EXPECT_EQ(outcome.status, row.status);
            }
            EXPECT_EQ(outcome.error_text, row.error_text);
        }
    }
}

TEST(HttpResponseReaderTest, ProtocolErrorCarriesTheStatusLineAsReceived) {
    const ReadOutcome outcome = Read("HTTP/1.1 404  Not  Found\r\nContent-Length: 0\r\n\r\n", 7);
    EXPECT_EQ(outcome.message, "HTTP/1.1 404  Not  Found");
    EXPECT_EQ(outcome.status, 404);
}

TEST(HttpResponseReaderTest, FailureTexts) {
    EXPECT_EQ(Read("HTTP/1.1 2", 100).message, "Connection Closed Gracefully.");
    EXPECT_EQ(Read(std::string(20000, 'x'), 100).message, "Max line length exceeded.");
}

TEST(HttpResponseReaderTest, StatusesToPassReadTheBodyWithoutFailing) {
    const ReadOutcome outcome =
        Read("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope", 32768, {404});
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.body, "");
}

TEST(HttpResponseReaderTest, OnlyTheFirst255HeaderLinesAreHeaders) {
    std::string response = kOk + "Content-Length: 4\r\n";
    for (int line = 2; line <= 300; ++line) {
        response += line == 256 ? "Location: /elsewhere\r\n"
                                : "X-Filler-" + std::to_string(line) + ": v\r\n";
    }
    response += "\r\n";
    const ReadOutcome outcome = Read(response, 32768);
    EXPECT_EQ(outcome.header_lines, 255u);
    // The 256th line is not a header, so its Location makes no redirect; it starts the body.
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.body, "Loca");
}

TEST(HttpResponseReaderTest, LineLengthLimitCountsTheBytesBeforeTheLineFeed) {
    const std::string prefix = "X-Long: ";
    for (const std::size_t piece : {std::size_t{32768}, std::size_t{1000}}) {
        // 16384 bytes before the LF, its CR included, still pass.
        const std::string fits = prefix + std::string(16384 - prefix.size() - 1, 'a') + "\r\n";
        ReadOutcome outcome = Read(kOk + fits + "Content-Length: 4\r\n\r\nV2.1", piece);
        EXPECT_EQ(outcome.failure, "") << piece;
        EXPECT_EQ(outcome.body, "V2.1");

        const std::string too_long = prefix + std::string(16384 - prefix.size(), 'a') + "\r\n";
        outcome = Read(kOk + too_long + "Content-Length: 4\r\n\r\nV2.1", piece);
        EXPECT_EQ(outcome.failure, "line") << piece;
    }
}

TEST(HttpResponseReaderTest, BodyLimitAppliesToEveryFraming) {
    HttpReaderLimits limits;
    limits.max_body_bytes = 8;
    const std::string nine(9, 'b');
    const std::vector<std::string> responses = {
        kOk + "Content-Length: 9\r\n\r\n" + nine,
        kOk + "Transfer-Encoding: chunked\r\n\r\n5\r\nbbbbb\r\n4\r\nbbbb\r\n0\r\n\r\n",
        kOk + "\r\n" + nine,
    };
    for (const std::string& response : responses) {
        EXPECT_EQ(Read(response, 3, {}, limits).failure, "large") << response;
        limits.max_body_bytes = 9;
        EXPECT_EQ(Read(response, 3, {}, limits).body, nine) << response;
        limits.max_body_bytes = 8;
    }
}

TEST(ChunkSizeTest, HexBeforeTheFirstSpace) {
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"4", 4},         {"1a", 26},       {"1A ext", 26}, {"4;name=value", 0},
        {"", 0},          {" 4", 0},        {"zz", 0},      {"7fffffff", 2147483647},
        {"FFFFFFFF", -1}, {"100000000", 0}, {"-4", 0},
    };
    for (const auto& [line, size] : cases) EXPECT_EQ(ParseChunkSize(line), size) << line;
}

TEST(StatusCodeTest, SecondWordAsDecimal) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"HTTP/1.1 200 OK", 200},
        {"HTTP/1.1   404", 404},
        {"HTTP/1.1 abc", -1},
        {"HTTP/1.1", -1},
        {"", -1},
        {"HTTP/1.1 200OK", -1},
        {"HTTP/1.0 99999999999 x", -1},
    };
    for (const auto& [line, code] : cases) EXPECT_EQ(ParseStatusCode(line), code) << line;
}

TEST(HttpHeadersTest, LookupByNameInAnyCaseWithContinuations) {
    HttpHeaders headers;
    for (const char* line : {"Server: a", "X-Note:  first  ", "\tsecond ", "  third",
                             "x-note: again", "Empty:", "NoColon"})
        headers.Add(line);
    EXPECT_EQ(headers.Value("x-NOTE"), "first second third");
    EXPECT_EQ(headers.Value("server"), "a");
    EXPECT_EQ(headers.Value("Empty"), "");
    EXPECT_EQ(headers.Value("Missing"), "");
    // A continuation line is never taken for a header of its own.
    headers.Add("Server2: b");
    headers.Add(" Hidden: c");
    EXPECT_EQ(headers.Value("Hidden"), "");
}

TEST(HttpResponseTest, KeepAliveUnlessAskedToClose) {
    const std::vector<std::pair<std::vector<const char*>, bool>> cases = {
        {{}, true},
        {{"Connection: keep-alive"}, true},
        {{"Connection:  CLOSE "}, false},
        {{"proxy-connection: Close"}, false},
        {{"Connection: close, upgrade"}, true},
    };
    for (const auto& [lines, keep] : cases) {
        HttpResponse response;
        for (const char* line : lines) response.headers.Add(line);
        EXPECT_EQ(response.KeepAlive(), keep) << (lines.empty() ? "none" : lines[0]);
    }
}

// The HTTP client against real servers on 127.0.0.1: the bytes it sends, what it makes of
// each kind of answer, its time limits, name lookups, cancelling, and when it keeps or
// closes the connection.

using std::chrono::milliseconds;
using test::ScriptedServer;
using test::ServerScript;

struct Outcome {
    std::string body;
    std::string message;  // "" on success
    int status = 0;
    std::string error_text;
    int socket_code = 0;
};

Outcome Fetch(HttpClient& client, const std::string& address) {
    Outcome outcome;
    try {
        client.Get(address, outcome.body);
    } catch (const HttpProtocolError& e) {
        outcome.message = e.what();
        outcome.status = e.StatusCode();
        outcome.error_text = e.ErrorText();
    } catch (const SocketError& e) {
        outcome.message = e.what();
        outcome.socket_code = e.Code();
    } catch (const HttpError& e) {
        outcome.message = e.what();
    }
    return outcome;
}

// A limit no test outlasts. A limit under test is made short and every other one this long,
// so a time-out can only be the one under test, however slow the machine.
constexpr milliseconds kNever = std::chrono::hours(1);

HttpTimeLimits OnlyLimit(milliseconds connect, milliseconds wait, milliseconds total) {
    return {connect, wait, total};
}

// Every exchange here ends by what its server does, never by a time limit.
HttpClient QuickClient() {
    HttpClientSettings settings;
    settings.limits = {kNever, kNever, kNever};
    return HttpClient(settings);
}

// Fetch for an exchange that a fault would leave running for ever (a server that never
// stops talking): a generous guard cancels it then, so the test fails instead of hanging.
Outcome FetchOrCancel(HttpClient& client, const std::string& address) {
    auto pending = std::async(std::launch::async, [&] { return Fetch(client, address); });
    if (pending.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "The exchange did not end";
        client.Cancel();
    }
    return pending.get();
}

TEST(HttpClientTest, SendsTheRequestAsWritten) {
    ScriptedServer server({{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nV2.1"}});
    HttpClient client;
    EXPECT_EQ(Fetch(client, server.Url()).body, "V2.1");
    server.WaitUntilDone();
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0],
              "GET /tolvek/Pixmora/Pixmora.ver HTTP/1.1\r\n"
              "Host: 127.0.0.1:" +
                  std::to_string(server.Port()) +
                  "\r\n"
                  "Accept: text/html, */*\r\n"
                  "Accept-Encoding: identity\r\n"
                  "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
                  "\r\n");
}

TEST(HttpClientTest, LocalHostInAnyCaseAndTheHostAsWritten) {
    ScriptedServer server({{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}});
    HttpClient client;
    const std::string port = std::to_string(server.Port());
    EXPECT_EQ(Fetch(client, "http://LocalHost:" + port + "/a#part").body, "ok");
    server.WaitUntilDone();
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string expected = "GET /a HTTP/1.1\r\nHost: LocalHost:" + port + "\r\n";
    EXPECT_EQ(server.Requests()[0].substr(0, expected.size()), expected);
}

TEST(HttpClientTest, AnswersOverTheConnection) {
    struct Row {
        const char* name;
        std::string reply;
        std::string body;
        std::string message;
        std::string error_text;
    };
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::vector<Row> rows = {
        {"length", ok + "Content-Length: 4\r\n\r\nV2.1", "V2.1", "", ""},
        {"chunked", ok + "Transfer-Encoding: chunked\r\n\r\n4\r\nV2.1\r\n0\r\n\r\n", "V2.1", "",
         ""},
        {"until close", ok + "\r\nV2.1\r\n", "V2.1\r\n", "", ""},
        {"cut short", ok + "Content-Length: 10\r\n\r\nV2.1", "V2.1", "", ""},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", "", "", ""},
        {"continue", "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 4\r\n\r\nV2.1", "V2.1",
         "", ""},
        {"ok with location", ok + "Location: /x\r\nContent-Length: 4\r\n\r\nV2.1", "",
         "HTTP/1.1 200 OK", "V2.1"},
        {"moved", "HTTP/1.1 301 Moved Permanently\r\nLocation: /x\r\nContent-Length: 0\r\n\r\n", "",
         "HTTP/1.1 301 Moved Permanently", ""},
        {"found", "HTTP/1.1 302 Found\r\nLocation: /x\r\n\r\n", "", "HTTP/1.1 302 Found", ""},
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 11\r\n\r\n<b>404</b>\n", "",
         "HTTP/1.1 404 Not Found", "<b>404</b>\n"},
        {"server error", "HTTP/1.1 500 Internal Server Error\r\n\r\n<html>500</html>", "",
         "HTTP/1.1 500 Internal Server Error", "<html>500</html>"},
        {"long line", ok + "X: " + std::string(17000, 'x') + "\r\n\r\n", "",
         "Max line length exceeded.", ""},
        {"close in chunk", ok + "Transfer-Encoding: chunked\r\n\r\n9\r\nV2.1", "V2.1",
         "Connection Closed Gracefully.", ""},
        {"huge length", ok + "Content-Length: 2147483647\r\n\r\nV2.1", "",
         "Response body too large", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedServer server({{row.reply}});
        HttpClient client = QuickClient();
        const Outcome outcome = Fetch(client, server.Url());
        EXPECT_EQ(outcome.body, row.body);
        EXPECT_EQ(outcome.message, row.message);
        EXPECT_EQ(outcome.error_text, row.error_text);
    }
}

TEST(HttpClientTest, UnservedAddressesFailBeforeConnecting) {
    ScriptedServer server({{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}});
    HttpClient client = QuickClient();
    const std::string rest = "127.0.0.1:" + std::to_string(server.Port()) + "/v";
    EXPECT_EQ(Fetch(client, "https://127.0.0.1/v").message, "IOHandler value is not valid");
    EXPECT_EQ(Fetch(client, "https://" + rest).message, "IOHandler value is not valid");
    EXPECT_EQ(Fetch(client, "ftp://127.0.0.1/v").message, "Unknown Protocol");
    EXPECT_EQ(server.Connections(), 0);
    // Another protocol that names its port is spoken to as http.
    EXPECT_EQ(Fetch(client, "ftp://" + rest).body, "ok");
}

TEST(HttpClientTest, RefusedConnectionIsASocketError) {
    HttpClient client = QuickClient();
    const Outcome outcome =
        Fetch(client, "http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/v");
    EXPECT_EQ(outcome.socket_code, ECONNREFUSED);
    EXPECT_EQ(outcome.message, "Socket Error # 111\r\nConnection refused");
}

TEST(HttpClientTest, DefaultTimeLimits) {
    const HttpClient client;
    EXPECT_EQ(client.Settings().limits.connect, milliseconds(5000));
    EXPECT_EQ(client.Settings().limits.wait, milliseconds(5000));
    EXPECT_EQ(client.Settings().limits.total, milliseconds(15000));
}

TEST(HttpClientTest, ServerThatNeverAnswersRunsIntoTheWaitLimit) {
    ScriptedServer server({{}, 0, milliseconds(0), false});
    HttpClientSettings settings;
    settings.limits = OnlyLimit(kNever, milliseconds(200), kNever);
    HttpClient client(settings);
    const Outcome outcome = Fetch(client, server.Url());
    EXPECT_EQ(outcome.socket_code, ETIMEDOUT);
    EXPECT_EQ(outcome.message, "Socket Error # 110\r\nConnection timed out");
    EXPECT_FALSE(client.Connected());
}

TEST(HttpClientTest, AResponseCutByALimitHandsNothingOver) {
    struct Row {
        const char* name;
        ServerScript script;
        std::size_t max_body_bytes;  // beyond what the caller's buffer held before
        HttpTimeLimits limits;
        std::string message;
    };
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    ServerScript trickle;  // no wait limit to run into, the whole answer in seconds
    trickle.replies = {ok + "\r\n" + std::string(200, 'A')};
    trickle.piece_size = 1;
    trickle.piece_pause = milliseconds(20);
    ServerScript stall;  // four bytes of ten, then nothing more
    stall.replies = {ok + "Content-Length: 10\r\n\r\nAAAA"};
    stall.close_after_last = false;
    ServerScript flood;  // more than the size limit, in pieces, up to the close
    flood.replies = {ok + "\r\n" + std::string(64, 'A')};
    flood.piece_size = 8;
    const ServerScript chunks{
        {ok + "Transfer-Encoding: chunked\r\n\r\n8\r\nAAAAAAAA\r\n8\r\nAAAAAAAA\r\n0\r\n\r\n"}};
    const std::string timed_out = "Socket Error # 110\r\nConnection timed out";
    const std::vector<Row> rows = {
        {"whole exchange limit", trickle, 1024, OnlyLimit(kNever, kNever, milliseconds(300)),
         timed_out},
        {"wait limit", stall, 1024, OnlyLimit(kNever, milliseconds(200), kNever), timed_out},
        {"size limit up to the close",
         flood,
         16,
         {kNever, kNever, kNever},
         "Response body too large"},
        {"size limit in chunks", chunks, 12, {kNever, kNever, kNever}, "Response body too large"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedServer server(row.script);
        HttpClientSettings settings;
        settings.limits = row.limits;
        std::string body = "held before";
        settings.max_body_bytes = body.size() + row.max_body_bytes;
        HttpClient client(settings);
        std::string message;
        try {
            client.Get(server.Url(), body);
        } catch (const HttpError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, row.message);
        // Some of the body had come; none of it is handed over, and what was there stays.
        EXPECT_EQ(body, "held before");
        EXPECT_FALSE(client.Connected());
    }
}

TEST(HttpClientTest, ConnectThatIsNeverAnsweredRunsIntoTheConnectLimit) {
    test::UnansweredListener listener;
    HttpClientSettings settings;
    settings.limits = OnlyLimit(milliseconds(200), kNever, kNever);
    HttpClient client(settings);
    const Outcome outcome =
        Fetch(client, "http://127.0.0.1:" + std::to_string(listener.Port()) + "/v");
    EXPECT_EQ(outcome.socket_code, ETIMEDOUT);
    EXPECT_FALSE(client.Connected());
}

TEST(HttpClientTest, WholeExchangeLimitHoldsWhileBytesKeepComing) {
    std::string more_to_come;
    for (int i = 0; i < 2000; ++i) more_to_come += "HTTP/1.1 100 Continue\r\n\r\n";
    ServerScript flood;  // interim answers faster than the client reads them
    flood.replies = {more_to_come};
    flood.repeat = more_to_come;
    ServerScript trickle;  // a body byte every 20 ms, for ever
    trickle.replies = {"HTTP/1.1 200 OK\r\n\r\n"};
    trickle.repeat = "v";
    trickle.piece_pause = milliseconds(20);
    for (const ServerScript& script : {flood, trickle}) {
        SCOPED_TRACE(script.repeat.substr(0, 12));
        ScriptedServer server(script);
        HttpClientSettings settings;
        // No wait can run out: only the whole exchange's limit can end the answer.
        settings.limits = OnlyLimit(kNever, kNever, milliseconds(300));
        HttpClient client(settings);
        const Outcome outcome = FetchOrCancel(client, server.Url());
        EXPECT_EQ(outcome.socket_code, ETIMEDOUT);
        EXPECT_FALSE(client.Connected());
    }
}

TEST(HttpClientTest, NameLookupGivesTheAddressOrItsFailure) {
    ScriptedServer server({{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nV2.1"}});
    HttpClientSettings settings;
    settings.limits = {kNever, kNever, kNever};
    settings.host_lookup = [](const std::string& name) -> std::uint32_t {
        if (name == "version.test") return 0x7F000001;
        throw SocketError(-2, "Name or service not known");
    };
    HttpClient client(settings);
    const std::string rest = ":" + std::to_string(server.Port()) + "/v";
    EXPECT_EQ(Fetch(client, "http://other.test" + rest).message,
              "Socket Error # -2\r\nName or service not known");
    EXPECT_EQ(Fetch(client, "http://version.test" + rest).body, "V2.1");
}

TEST(HttpClientTest, NameLookupThatHangsRunsIntoTheTimeLimits) {
    struct Row {
        const char* name;
        HttpTimeLimits limits;
    };
    const std::vector<Row> rows = {
        {"connect", OnlyLimit(milliseconds(200), kNever, kNever)},
        {"whole exchange", OnlyLimit(kNever, kNever, milliseconds(200))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::HangingLookup lookup;
        HttpClientSettings settings;
        settings.limits = row.limits;
        settings.host_lookup = lookup.Function();
        HttpClient client(settings);
        // The lookup answers only when let go, or after 10 s: a limit has ended the wait
        // for it long before (an answer would mean a refused connect to port 80 instead).
        const Outcome outcome = Fetch(client, "http://version.test/v");
        EXPECT_EQ(outcome.socket_code, ETIMEDOUT);
        EXPECT_EQ(lookup.Hanging(), 1);
    }
}

TEST(HttpClientTest, CancelFromAnotherThreadEndsTheExchangeAndEveryLaterOne) {
    ServerScript silent;  // reads the request, then says nothing until let go
    silent.held = true;
    ScriptedServer server(silent);
    HttpClientSettings settings;
    settings.limits = {kNever, kNever, kNever};  // only the cancel can end the wait
    HttpClient client(settings);
    std::thread canceller([&client, &server] {
        if (server.WaitUntilHolding()) client.Cancel();
    });
    const Outcome outcome = Fetch(client, server.Url());
    canceller.join();
    // Ended while the server still held the answer back.
    EXPECT_EQ(outcome.message, "Request cancelled.");
    EXPECT_TRUE(server.Holding());
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(Fetch(client, server.Url()).message, "Request cancelled.");
}

TEST(HttpClientTest, KeptConnectionServesTheNextRequest) {
    ServerScript script;
    script.replies = {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nV2.1",
                      "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nV2.2"};
    script.close_after_last = false;
    ScriptedServer server(script);
    {
        HttpClient client = QuickClient();
        EXPECT_EQ(Fetch(client, server.Url()).body, "V2.1");
        EXPECT_TRUE(client.Connected());
        EXPECT_EQ(Fetch(client, server.Url()).body, "V2.2");
        EXPECT_TRUE(client.Connected());
    }
    server.WaitUntilDone();
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_TRUE(server.ClientClosed());  // closed when the client went away
}

TEST(HttpClientTest, ConnectionCloseIsHonouredAfterSuccessAndFailure) {
    const std::vector<std::string> replies = {
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 4\r\n\r\nV2.1",
        "HTTP/1.1 404 Not Found\r\nProxy-Connection: CLOSE\r\nContent-Length: 0\r\n\r\n",
    };
    for (const std::string& reply : replies) {
        ScriptedServer server({{reply}, 0, milliseconds(0), false});
        HttpClient client = QuickClient();
        Fetch(client, server.Url());
        EXPECT_FALSE(client.Connected()) << reply;
        server.WaitUntilDone();
        EXPECT_TRUE(server.ClientClosed()) << reply;
    }
}

}  // namespace
}  // namespace pixmora
