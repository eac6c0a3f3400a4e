/*
 * Carries a signal from the handler, where hardly any call is allowed, to the event loop, where
 * Requested can be emitted. The handler writes the signal's number into one end of a socket pair
 * and a notifier reads it from the other. The pair is shared by the whole process, since a handler
 * gets no object to work with.
 */
#include "service/shutdown_signals.h"

#include "engine/log.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1}; // [0] written by the handler, [1] read on the UI thread
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int signal)
{
    // The number fits one byte: SIGTERM arrives as 15. write() may be called from a handler;
    // logging or emitting may not.
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

TShutdownSignals::TShutdownSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        qCWarning(lcSchedule) << "Cannot watch for the signals that end the program:" << strerror(errno);
        return;
    }
    fNotifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(fNotifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        if (::read(pipeEnds[1], &byte, 1) == 1) {
            qCInfo(lcSchedule) << "Ending on signal" << int(byte);
            emit Requested(byte);
        }
    });
    // Installed last, once the descriptors that onSignal writes to exist.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals)
        sigaction(s, &action, nullptr);
}

TShutdownSignals::~TShutdownSignals()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    // The handlers go before the descriptors do, so that no later signal writes to a closed one.
    for (int s : kSignals)
        sigaction(s, &action, nullptr);
    delete fNotifier;
    fNotifier = nullptr;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
