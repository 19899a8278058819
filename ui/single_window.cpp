// The window's socket: handing names over, and taking them.
#include "ui/single_window.h"

#include <iostream>
#include <memory>

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include "collect/handed_names.h"
#include "ui/native_text.h"

namespace pixmora {

namespace {

constexpr char kProgram[] = "pixmora";
// A socket file that nothing answers refuses at once; this only bounds a window too busy to
// accept.
constexpr int kConnectWait = 2000;

// Sends the message and waits for the window's answer; false when it did not take it.
bool SendNames(QLocalSocket& socket, const std::string& message) {
    const qint64 written = socket.write(message.data(), static_cast<qint64>(message.size()));
    if (written != static_cast<qint64>(message.size())) return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(TSingleWindow::kHandOffWait)) return false;
    }
    std::string answer;
    while (answer.size() < kHandedNamesTaken.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(TSingleWindow::kHandOffWait)) {
            return false;
        }
        answer += socket.read(static_cast<qint64>(kHandedNamesTaken.size() - answer.size()))
                      .toStdString();
    }
    return answer == kHandedNamesTaken;
}

}  // namespace

TSingleWindow::TSingleWindow(std::string socket_path) : socket_path_(std::move(socket_path)) {}

TSingleWindow::~TSingleWindow() = default;

std::optional<int> TSingleWindow::HandOver(const std::vector<std::string>& names) {
    if (socket_path_.empty()) return std::nullopt;
    // Two starts at once: the first one to hold the lock listens, the other then finds it.
    // A lock left by a start that died is taken over (QLockFile knows its process is gone).
    QLockFile lock(FromNative(socket_path_ + ".lock"));
    lock.tryLock(kHandOffWait);

    QLocalSocket socket;
    socket.connectToServer(FromNative(socket_path_));
    if (socket.waitForConnected(kConnectWait)) {
        const std::string message = EncodeHandedNames(names);
        if (!message.empty() && SendNames(socket, message)) return 0;
        std::cerr << kProgram << ": the window open on this display did not take the names"
                  << (message.empty() ? " (too many)" : "") << '\n';
        return 1;
    }
    if (!Listen()) {
        std::cerr << kProgram << ": each start opens its own window: cannot listen on "
                  << socket_path_ << ": " << server_->errorString().toStdString() << '\n';
        delete server_;
        server_ = nullptr;
    }
    return std::nullopt;
}

bool TSingleWindow::Listen() {
    server_ = new QLocalServer(this);
    // The runtime folder is closed to others already; the socket is too.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] { TakeConnection(); });
    const QString name = FromNative(socket_path_);
    if (server_->listen(name)) return true;
    // Nothing answered on it (checked under the lock): a window that was killed left it.
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

void TSingleWindow::Serve(HandedNamesHandler handler) { handler_ = std::move(handler); }

void TSingleWindow::TakeConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto reader = std::make_shared<HandedNamesReader>();
        // A start that never sends its whole message is not waited for.
        QTimer* limit = new QTimer(socket);
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, socket, &QLocalSocket::abort);
        limit->start(kHandOffWait);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            const QByteArray bytes = socket->readAll();
            switch (reader->Feed(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
                case HandedNamesReader::State::kIncomplete:
                    return;
                case HandedNamesReader::State::kMalformed:
                    socket->abort();
                    return;
                case HandedNamesReader::State::kComplete:
                    break;
            }
            socket->write(kHandedNamesTaken.data(), static_cast<qint64>(kHandedNamesTaken.size()));
            socket->disconnectFromServer();
            if (handler_) handler_(reader->Names());
        });
    }
}

}  // namespace pixmora
