#include "single_instance.h"

#include "log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>

namespace {
// What a running copy answers a later start with.
const QByteArray kWindowAnswer = "window\n";
const QByteArray kHeadlessAnswer = "headless\n";
}

TSingleInstance::TSingleInstance(const QString &folder, TKind kind, QObject *parent)
    : QObject(parent), fKind(kind), fLockPath(folder + QStringLiteral("tavolin.lock")), fLock(fLockPath)
{
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    fName = QStringLiteral("tavolin-") + QString::fromLatin1(hash);
    // Held for as long as the copy runs; a crashed copy's lock is stale by its
    // process, not by age.
    fLock.setStaleLockTime(0);
}

bool TSingleInstance::Claim(TOtherCopy *other)
{
    const bool locked = fLock.tryLock(0);
    if (!locked && fLock.error() != QLockFile::LockFailedError) {
        // Not another copy: a folder we cannot write, a full disk. A missed
        // bell is worse than a second copy, so this one runs.
        qCWarning(lcSchedule).noquote()
            << "Cannot take the lock" << fLockPath << "-"
            << (fLock.error() == QLockFile::PermissionError ? QStringLiteral("no permission to write there")
                                                              : QStringLiteral("the file system refused it"))
            << "- starting without it; a second copy would not be refused";
    }
    if (locked || fLock.error() != QLockFile::LockFailedError) {
        QLocalServer::removeServer(fName); // left behind by a copy that crashed
        fServer.setSocketOptions(QLocalServer::UserAccessOption);
        fServer.listen(fName);
        connect(&fServer, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *peer = fServer.nextPendingConnection()) {
                connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
                peer->write(fKind == TKind::Headless ? kHeadlessAnswer : kWindowAnswer);
                emit ActivationRequested();
            }
        });
        return true;
    }
    if (fKind == TKind::Headless)
        return false; // a service that starts second has no window to show
    QLocalSocket socket;
    socket.connectToServer(fName);
    other->Reached = socket.waitForConnected(2000);
    if (other->Reached) {
        socket.write("show\n");
        socket.waitForBytesWritten(1000);
        // Every copy answers at once; a busy machine may hold it up a while.
        // The answer may have come in already while the request went out.
        const QDeadlineTimer deadline(5000);
        while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        if (socket.canReadLine() && socket.readLine() == kHeadlessAnswer)
            other->Kind = TKind::Headless;
        socket.disconnectFromServer();
    }
    return false;
}
