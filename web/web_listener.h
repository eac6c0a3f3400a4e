#pragma once
// The web page's listener: accepts connections on one address, over TLS
// when it has a certificate, and hands each to the HTTP server once it may
// speak. Whoever can reach the port can open connections, so it keeps them
// within bounds that leave the schedule the descriptors it needs: at most
// so many in all and so many from one address, the one answered longest
// ago closed first when a new one comes; a TLS handshake has a deadline;
// and a request is cut off as soon as it sends more than any request may.
// Accepting never stops, whatever the connections do.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>

#include <optional>
#include <vector>

class QTcpSocket;

class TWebListener : public QTcpServer {
    Q_OBJECT
public:
    // More is no use to a school's office, and each costs the loop that rings.
    static constexpr int kMostConnections = 1024;
    static constexpr int kMostFromOneAddress = 64;
    struct TLimits {
        int Total = 0;       // connections open at once
        int PerAddress = 0;  // of them from one address
        int HandshakeMs = 0; // a TLS client has this long to finish its hello
    };
    // Raises this process's soft limit of open files to its hard limit (the
    // service starts with 1024 under systemd), and answers the limits that
    // leave room below it for the schedule's own files, streams and sound
    // server.
    static TLimits LimitsForThisProcess();

    // `Tls`: the certificate and key to serve HTTPS with; plain HTTP without.
    TWebListener(std::optional<QSslConfiguration> Tls, TLimits Limits, QObject *parent = nullptr);

    // The most a request may send: its body's limit and room for its headers.
    static qint64 MaxRequestBytes();

protected:
    void incomingConnection(qintptr Descriptor) override;

private:
    struct TConnection {
        QPointer<QTcpSocket> Socket;
        QHostAddress From;
        qint64 AnsweredMs = 0; // when it was accepted, or last answered
    };
    // Makes room for one more connection from `From`.
    void MakeRoom(const QHostAddress &From);
    void Close(std::vector<TConnection>::iterator Which, const char *Why);
    void Forget(QTcpSocket *Socket);
    void Track(QTcpSocket *Socket);

    std::optional<QSslConfiguration> fTls;
    TLimits fLimits;
    QElapsedTimer fClock;
    std::vector<TConnection> fOpen;
    qint64 fClosedUnlogged = 0; // connections closed to make room since the last word of it
    qint64 fLoggedAtMs = -1;
};
