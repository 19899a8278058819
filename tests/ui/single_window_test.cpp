// The window's socket: a later start's names taken and answered; a message that is not one,
// or one too long, refused without a word and nothing taken; a socket left by a window that
// is gone replaced.
#include "ui/single_window.h"

#include <future>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "collect/handed_names.h"
#include "support/temp_folder.h"

namespace pixmora {
namespace {

// A socket connected to `path`, -1 when nothing answers there.
int Connect(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends `bytes` as a later start would (another thread: the window's events run here) and
// returns what the window answered before it closed the connection.
std::string Exchange(const std::string& path, const std::string& bytes) {
    auto answer = std::async(std::launch::async, [path, bytes] {
        const int fd = Connect(path);
        if (fd < 0) return std::string("no connection");
        // A window that refuses the message may close the connection before it is all sent.
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(fd, SHUT_WR);
        std::string received;
        char buffer[64];
        ssize_t n;
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) received.append(buffer, n);
        ::close(fd);
        return received;
    });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        30000));
    return answer.get();
}

class SingleWindowTest : public ::testing::Test {
protected:
    SingleWindowTest() { ::chmod(runtime.Path().c_str(), 0700); }

    // A window listening on the socket, its handed names noted.
    void Listen(TSingleWindow& window) {
        ASSERT_EQ(window.HandOver({}), std::nullopt);
        window.Serve([this](const std::vector<std::string>& names) { handed.push_back(names); });
    }

    test::TempFolder runtime;
    std::string path = runtime.Slash() + "pixmora-x11-_0.socket";
    std::vector<std::vector<std::string>> handed;
};

TEST_F(SingleWindowTest, ALaterStartsNamesAreTakenAndAnswered) {
    TSingleWindow window(path);
    Listen(window);
    const std::vector<std::string> names = {"/p/a.jpg", "/p/Trip/"};
    EXPECT_EQ(Exchange(path, EncodeHandedNames(names)), kHandedNamesTaken);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], names);
    EXPECT_EQ(Exchange(path, EncodeHandedNames({})), kHandedNamesTaken);
    EXPECT_EQ(handed.size(), 2u);
}

TEST_F(SingleWindowTest, WhatIsNotOneMessageIsRefusedAndTheWindowGoesOn) {
    TSingleWindow window(path);
    Listen(window);
    const std::string header_over_limit =
        std::string(kHandedNamesOpening) + "\x01\x00\x00\x01" + std::string(1 << 16, 'x');
    const std::string cases[] = {
        "",
        "garbage\n",
        EncodeHandedNames({"relative.jpg"}),
        EncodeHandedNames({"/a.jpg"}) + "/b.jpg",
        EncodeHandedNames({"/a.jpg"}).substr(0, 20),
        header_over_limit,
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.substr(0, 40));
        EXPECT_EQ(Exchange(path, bytes), "");
    }
    EXPECT_TRUE(handed.empty());
    // The window still takes a good one.
    EXPECT_EQ(Exchange(path, EncodeHandedNames({"/a.jpg"})), kHandedNamesTaken);
    EXPECT_EQ(handed.size(), 1u);
}

TEST_F(SingleWindowTest, ASocketLeftByAWindowThatIsGoneIsReplaced) {
    // A socket file nobody listens on, as a killed window leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_EQ(Connect(path), -1);

    TSingleWindow window(path);
    Listen(window);
    EXPECT_EQ(Exchange(path, EncodeHandedNames({"/a.jpg"})), kHandedNamesTaken);
    EXPECT_EQ(handed.size(), 1u);
}

TEST_F(SingleWindowTest, WithoutASocketEachStartIsAlone) {
    TSingleWindow window("");
    EXPECT_EQ(window.HandOver({"/a.jpg"}), std::nullopt);
    EXPECT_TRUE(test::EntryNames(runtime.Path()).empty());
}

}  // namespace
}  // namespace pixmora
