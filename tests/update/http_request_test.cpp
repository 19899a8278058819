// Address parsing and the port, Host and protocol rules of the request.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "update/http_errors.h"
#include "update/http_request.h"
#include "update/http_url.h"

namespace pixmora {
namespace {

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

}  // namespace
}  // namespace pixmora
