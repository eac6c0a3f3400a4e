#include "web/web_listener.h"

#include "web/web_json.h"
#include "web/web_log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Descriptors kept for everything but the web page: settings.xml and its
// saves, the history, the sound server, each output's stream and its file,
// the threads' wake-ups.
constexpr rlim_t kKeptForTheSchedule = 256;
constexpr int kHandshakeMs = 5000;

// Log once a minute at most that connections are closed to make room.
constexpr qint64 kLogEveryMs = 60 * 1000;

// Qt's HTTP server keeps a request's whole body before any route can look at
// it. A client that sends more than a request may hold is cut off as the
// bytes come, so that what it sends costs no memory; it is told why when it
// still reads. Connected before the HTTP server reads the socket, so that
// each piece is counted before it is taken.
void LimitRequests(QTcpSocket *Socket)
{
    auto received = std::make_shared<qint64>(0);
    auto closeAfter = std::make_shared<bool>(false);
    QObject::connect(Socket, &QIODevice::readyRead, Socket, [Socket, received, closeAfter] {
        // A client that asks for the connection to end with the answer
        // (HTTP/1.0, "Connection: close") waits for that end: Qt's server
        // keeps every connection open, so it is ended here.
        if (!*closeAfter && *received == 0) {
            const QByteArray head = Socket->peek(16 * 1024).toLower();
            const qsizetype end = head.indexOf("\r\n\r\n");
            const QByteArray lines = end < 0 ? head : head.left(end);
            const qsizetype eol = lines.indexOf("\r\n");
            const QByteArray first = eol < 0 ? lines : lines.left(eol);
            *closeAfter = lines.contains("\r\nconnection: close") ||
                          (first.endsWith(" http/1.0") && !lines.contains("\r\nconnection: keep-alive"));
        }
        *received += Socket->bytesAvailable();
        if (*received <= TWebListener::MaxRequestBytes())
            return;
        qCWarning(lcWeb).noquote() << "A request from" << Socket->peerAddress().toString() << "sent more than"
                                   << TWebListener::MaxRequestBytes() / 1024 << "KB; its connection is closed.";
        const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("error"),
                                                           QStringLiteral("The body is larger than 64 KB.")}})
                                    .toJson(QJsonDocument::Compact);
        Socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        Socket->flush();
        Socket->abort();
    });
    // An answer written: the next request counts from nothing, or the
    // connection ends as its client asked.
    QObject::connect(Socket, &QIODevice::bytesWritten, Socket, [Socket, received, closeAfter] {
        *received = 0;
        if (*closeAfter && Socket->bytesToWrite() == 0)
            Socket->disconnectFromHost();
    });
}

} // namespace

qint64 TWebListener::MaxRequestBytes()
{
    return WebJson::kMaxBody + 16 * 1024;
}

TWebListener::TLimits TWebListener::LimitsForThisProcess()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) {
        qCWarning(lcWeb).noquote() << "Cannot read the limit of open files:" << std::strerror(errno);
        files.rlim_cur = files.rlim_max = 1024;
    } else if (files.rlim_cur < files.rlim_max) {
        const rlim_t was = files.rlim_cur;
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) {
            qCWarning(lcWeb).noquote() << "Cannot raise the limit of open files from" << was << ":"
                                       << std::strerror(errno);
            files.rlim_cur = was;
        } else {
            qCDebug(lcWeb).noquote() << "Open files: the limit is raised from" << was << "to" << files.rlim_cur;
        }
    }
    const rlim_t soft = files.rlim_cur == RLIM_INFINITY ? rlim_t(1) << 20 : files.rlim_cur;
    TLimits limits;
    limits.Total = int(std::clamp<rlim_t>(soft > 2 * kKeptForTheSchedule ? soft - kKeptForTheSchedule : soft / 2, 16,
                                          kMostConnections));
    limits.PerAddress = std::min(kMostFromOneAddress, limits.Total);
    limits.HandshakeMs = kHandshakeMs;
    return limits;
}

TWebListener::TWebListener(std::optional<QSslConfiguration> Tls, TLimits Limits, QObject *parent)
    : QTcpServer(parent), fTls(std::move(Tls)), fLimits(Limits)
{
    fClock.start();
    // Each connection is taken at once; this only keeps Qt from ever
    // pausing the listener for connections not yet taken.
    setMaxPendingConnections(fLimits.Total);
}

void TWebListener::incomingConnection(qintptr Descriptor)
{
    QTcpSocket *socket = fTls ? new QSslSocket(this) : new QTcpSocket(this);
    if (!socket->setSocketDescriptor(Descriptor)) {
        delete socket;
        return;
    }
    MakeRoom(socket->peerAddress());
    Track(socket);
    LimitRequests(socket);
    if (!fTls) {
        addPendingConnection(socket);
        return;
    }
    // Handed to the HTTP server once the handshake is done; until then this
    // listener ends it, when it fails or takes too long.
    auto *tls = static_cast<QSslSocket *>(socket);
    const QMetaObject::Connection ended =
        connect(tls, &QAbstractSocket::disconnected, tls, &QObject::deleteLater);
    connect(tls, &QSslSocket::encrypted, this, [this, tls, ended] {
        disconnect(ended); // from now on, the HTTP server's
        addPendingConnection(tls);
    });
    connect(tls, &QAbstractSocket::errorOccurred, tls, [tls] {
        if (!tls->isEncrypted())
            tls->abort();
    });
    QTimer::singleShot(fLimits.HandshakeMs, tls, [tls] {
        if (!tls->isEncrypted()) {
            qCDebug(lcWeb).noquote() << "A TLS handshake from" << tls->peerAddress().toString()
                                     << "did not finish in time; its connection is closed.";
            tls->abort();
        }
    });
    tls->setSslConfiguration(*fTls);
    tls->startServerEncryption();
}

void TWebListener::Track(QTcpSocket *Socket)
{
    fOpen.push_back({Socket, Socket->peerAddress(), fClock.elapsed()});
    connect(Socket, &QIODevice::bytesWritten, this, [this, Socket] {
        for (TConnection &c : fOpen)
            if (c.Socket == Socket)
                c.AnsweredMs = fClock.elapsed();
    });
    connect(Socket, &QAbstractSocket::disconnected, this, [this, Socket] { Forget(Socket); });
    connect(Socket, &QObject::destroyed, this, [this, Socket] { Forget(Socket); });
}

void TWebListener::Forget(QTcpSocket *Socket)
{
    std::erase_if(fOpen, [Socket](const TConnection &c) { return c.Socket.isNull() || c.Socket == Socket; });
}

void TWebListener::MakeRoom(const QHostAddress &From)
{
    std::erase_if(fOpen, [](const TConnection &c) { return c.Socket.isNull(); });
    const auto longestAgo = [](const TConnection &a, const TConnection &b) { return a.AnsweredMs < b.AnsweredMs; };
    const auto fromThere = [&From](const TConnection &c) { return c.From == From; };
    while (std::count_if(fOpen.begin(), fOpen.end(), fromThere) >= fLimits.PerAddress) {
        auto oldest = fOpen.end();
        for (auto it = fOpen.begin(); it != fOpen.end(); ++it)
            if (fromThere(*it) && (oldest == fOpen.end() || longestAgo(*it, *oldest)))
                oldest = it;
        Close(oldest, "from one address");
    }
    while (fOpen.size() >= size_t(fLimits.Total))
        Close(std::min_element(fOpen.begin(), fOpen.end(), longestAgo), "in all");
}

void TWebListener::Close(std::vector<TConnection>::iterator Which, const char *Why)
{
    const QPointer<QTcpSocket> socket = Which->Socket;
    const QHostAddress from = Which->From;
    fOpen.erase(Which);
    ++fClosedUnlogged;
    const qint64 now = fClock.elapsed();
    if (fLoggedAtMs < 0 || now - fLoggedAtMs >= kLogEveryMs) {
        qCWarning(lcWeb).noquote() << QStringLiteral("The web page has as many connections open as it keeps %1 (%2 in "
                                                     "all, %3 from one address); the one answered longest ago, from "
                                                     "%4, is closed to make room (%5 closed so since the last word)")
                                          .arg(QLatin1String(Why))
                                          .arg(fLimits.Total)
                                          .arg(fLimits.PerAddress)
                                          .arg(from.toString())
                                          .arg(fClosedUnlogged);
        fLoggedAtMs = now;
        fClosedUnlogged = 0;
    }
    if (socket)
        socket->abort(); // its descriptor is free at once
}
