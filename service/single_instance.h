#pragma once
// One running copy per user and settings folder (whichever file --config
// names): a second start hands over to the first, which comes to the front,
// and ends. A copy running without a window cannot come forward; it answers
// so, and the second start tells the user.
//
// The lock and the socket live in the user's runtime folder
// ($XDG_RUNTIME_DIR), which only the user can enter and which no restore of
// the settings folder takes away; their names carry the settings folder's.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class TKind { Window, Headless };
    struct TOtherCopy {
        bool Reached = false; // it took the request to come forward
        TKind Kind = TKind::Window;
        bool AsService = false; // a headless copy that systemd runs
    };

    // `folder` holds the schedule file. `kind` is what this copy answers to
    // later starts.
    explicit TSingleInstance(const QString &folder, TKind kind = TKind::Window, QObject *parent = nullptr);

    // True when this is the only copy, or when the lock cannot be taken for
    // another reason than a running copy (then it says so in the log); it
    // then listens for later ones. Otherwise a window asks the running copy
    // to come forward and tells what it learnt of it in `other`.
    bool Claim(TOtherCopy *other);

signals:
    void ActivationRequested();

private:
    TKind fKind;
    QString fSocketPath;
    QString fLockPath;
    std::unique_ptr<QLockFile> fLock;
    QLocalServer fServer;
};
