#include "service/single_instance.h"

#include "engine/log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace {
// What a running copy answers a later start with.
const QByteArray kWindowAnswer = "window\n";
const QByteArray kHeadlessAnswer = "headless\n";
const QByteArray kServiceAnswer = "headless service\n"; // run by systemd

// The user that runs the other end of a connected socket, or -1.
qint64 peerUser(const QLocalSocket &socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return -1;
    return qint64(credentials.uid);
}
} // namespace

TSingleInstance::TSingleInstance(const QString &folder, TKind kind, QObject *parent)
    : QObject(parent), fKind(kind)
{
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString name = QStringLiteral("tavolin-") + QString::fromLatin1(hash);
    // Qt makes the runtime folder, 0700, when the session has none.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty() || !QDir().mkpath(runtime)) {
        qCWarning(lcSchedule).noquote() << "There is no runtime folder of the user's own; the one-copy lock lives in"
                                        << folder << "instead";
        runtime = folder;
    }
    const QString base = QDir(runtime).filePath(name);
    fLockPath = base + QStringLiteral(".lock");
    fSocketPath = base + QStringLiteral(".socket");
    fLock = std::make_unique<QLockFile>(fLockPath);
    // Held for as long as the copy runs; a crashed copy's lock is stale by its
    // process, not by age.
    fLock->setStaleLockTime(0);
}

bool TSingleInstance::Claim(TOtherCopy *other)
{
    QLockFile &lock = *fLock;
    const bool locked = lock.tryLock(0);
    if (!locked && lock.error() != QLockFile::LockFailedError) {
        // Not another copy: a folder we cannot write, a full disk. A missed
        // bell is worse than a second copy, so this one runs.
        qCWarning(lcSchedule).noquote()
            << "Cannot take the lock" << fLockPath << "-"
            << (lock.error() == QLockFile::PermissionError ? QStringLiteral("no permission to write there")
                                                              : QStringLiteral("the file system refused it"))
            << "- starting without it; a second copy would not be refused";
    }
    if (locked || lock.error() != QLockFile::LockFailedError) {
        QLocalServer::removeServer(fSocketPath); // left behind by a copy that crashed
        fServer.setSocketOptions(QLocalServer::UserAccessOption);
        if (!fServer.listen(fSocketPath))
            qCWarning(lcSchedule).noquote() << "Cannot listen for later starts at" << fSocketPath << "-"
                                            << fServer.errorString();
        connect(&fServer, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *peer = fServer.nextPendingConnection()) {
                connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
                peer->write(fKind == TKind::Window                        ? kWindowAnswer
                            : qEnvironmentVariableIsSet("INVOCATION_ID") ? kServiceAnswer
                                                                          : kHeadlessAnswer);
                emit ActivationRequested();
            }
        });
        return true;
    }
    if (fKind == TKind::Headless)
        return false; // a service that starts second has no window to show
    QLocalSocket socket;
    socket.connectToServer(fSocketPath);
    other->Reached = socket.waitForConnected(2000);
    if (other->Reached && peerUser(socket) != qint64(geteuid())) {
        // Not a copy of ours: nothing is asked of it, nothing it says counts.
        qCWarning(lcSchedule).noquote() << "The socket" << fSocketPath << "belongs to another user; it is not asked";
        other->Reached = false;
        return false;
    }
    if (other->Reached) {
        socket.write("show\n");
        socket.waitForBytesWritten(1000);
        // Every copy answers at once; a busy machine may hold it up a while.
        // The answer may have come in already while the request went out.
        const QDeadlineTimer deadline(5000);
        while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        const QByteArray answer = socket.canReadLine() ? socket.readLine() : QByteArray();
        if (answer == kHeadlessAnswer || answer == kServiceAnswer)
            other->Kind = TKind::Headless;
        other->AsService = answer == kServiceAnswer;
        socket.disconnectFromServer();
    }
    return false;
}
