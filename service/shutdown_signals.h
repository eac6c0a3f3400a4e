#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, `systemctl stop`,
// Ctrl+C) into a signal on the UI thread, so that the program ends through
// its ordinary close path and saves. The handler itself only writes a byte.

#include <QObject>

class QSocketNotifier;

class TShutdownSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object per program.
    explicit TShutdownSignals(QObject *parent = nullptr);
    ~TShutdownSignals() override;

signals:
    void Requested(int signal);

private:
    QSocketNotifier *fNotifier = nullptr;
};
