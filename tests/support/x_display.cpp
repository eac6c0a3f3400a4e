/*
 * Runs a private Xvfb, with trayer as tray host and openbox as window manager on request, and asks
 * the X server itself whether they are ready. The server comes first: it picks a free display
 * number, and the other two are launched with that number in DISPLAY. Readiness is judged by who
 * owns an X selection, polled over short-lived xcb connections, since a started process may not
 * serve clients yet. Logs go to files in a temporary directory that lives as long as the display.
 * The functions at the end act on one display registered for the whole program.
 */
#include "x_display.h"

#include "sound_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// start() spends this once on both of its waiting loops; the tray host and the window manager each
// get the full time for themselves.
constexpr int kStartTimeoutMs = 10000;

// xcb hands out replies allocated with malloc(), which the caller must release with free(), not
// delete.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// A short-lived client connection of our own, so nothing here depends on (or
// disturbs) the application's connection.
class Connection
{
public:
    // The temporary byte array lives until xcb_connect() has returned, so the pointer into it
    // stays valid for the call.
    explicit Connection(const QString &display)
        : m_c(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
    }
    // xcb wants this for a failed connection too, as xcb_connect() returns an object even then.
    ~Connection() { xcb_disconnect(m_c); }
    // A copy would disconnect the same connection twice.
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // xcb_connect() never returns null; failures show up here.
    bool ok() const { return xcb_connection_has_error(m_c) == 0; }
    xcb_connection_t *get() const { return m_c; }

    // Needs ok() to be true first: a failed connection has no setup data to read. Takes the first
    // screen, the one Xvfb is started with.
    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root; }

    // The 0 (only_if_exists) makes the server create a missing atom, so a selection can be looked
    // up before the program that will own it has ever named it.
    xcb_atom_t atom(const char *name) const
    {
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(qstrlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // A failed request reads as "no owner", the same as a free selection.
    xcb_window_t selectionOwner(xcb_atom_t selection) const
    {
        Reply<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, selection), nullptr));
        return reply ? reply->owner : xcb_window_t(XCB_NONE);
    }

    // A window may vanish between being listed and being queried; the request then fails and it
    // counts as childless.
    std::vector<xcb_window_t> children(xcb_window_t window) const
    {
        Reply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr));
        if (!reply)
            return {};
        // These pointers lead into the reply, so the ids are copied out before it is freed.
        const xcb_window_t *first = xcb_query_tree_children(reply.get());
        return {first, first + xcb_query_tree_children_length(reply.get())};
    }

    // _NET_WM_PID, or -1 when the window has none (or is gone).
    qint64 pid(xcb_window_t window, xcb_atom_t pidAtom) const
    {
        // Asks for a single 32-bit value from offset 0. A property of another type comes back
        // without data, which the length check below catches.
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
            return -1;
        return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    }

private:
    xcb_connection_t *m_c;
};

// Searches depth first through all descendants, because the tray host may wrap a docked icon in
// windows of its own. The starting window itself is not compared.
bool hasWindowOf(const Connection &c, xcb_window_t window, qint64 pid, xcb_atom_t pidAtom)
{
    for (xcb_window_t child : c.children(window)) {
        if (c.pid(child, pidAtom) == pid || hasWindowOf(c, child, pid, pidAtom))
            return true;
    }
    return false;
}

// Allows 5 s after SIGTERM before SIGKILL, and leaves the pointer null. An empty pointer is
// accepted, so callers need not know which processes were started.
void endProcess(std::unique_ptr<QProcess> &process, const char *name)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            std::fprintf(stderr, "%s ignored SIGTERM, killing it\n", name);
            process->kill();
            process->waitForFinished(5000);
        }
    }
    process.reset();
}

bool hasExited(QProcess &process)
{
    // waitForFinished(0) notices an exit that no event loop has reported yet.
    return process.state() == QProcess::NotRunning || process.waitForFinished(0);
}

// A file that cannot be opened gives an empty string, so log() also works when trayer or openbox
// has not run.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

} // namespace

PrivateXDisplay::~PrivateXDisplay()
{
    stop();
}

// Goes through four stages: directory, Xvfb process, display number, first accepted connection;
// then the tray host if wanted. A failure at any stage undoes the earlier ones, so start() can be
// tried again.
bool PrivateXDisplay::start(bool withTrayHost, QString *error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    // A server that has died still counts as started until stop() clears it.
    if (m_server) {
        *error = u"X display already started"_s;
        return false;
    }

    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/tavolin-x-XXXXXX"_s);
    if (!m_dir->isValid()) {
        *error = u"cannot create temporary directory: %1"_s.arg(m_dir->errorString());
        m_dir.reset();
        return false;
    }

    m_server = std::make_unique<QProcess>();
    m_server->setStandardInputFile(QProcess::nullDevice());
    // stdout carries the display number (-displayfd 1); stderr goes to a file
    // so that nobody has to drain it.
    m_server->setStandardErrorFile(QDir(m_dir->path()).filePath(u"xvfb.log"_s));
    // Must come before start(), which in turn has to run on a thread that outlives the server.
    TieToParent(*m_server);
    // -noreset: otherwise the server resets whenever its last client leaves,
    // e.g. between our probe and the first real client.
    m_server->start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x800x24"_s,
                                 u"-nolisten"_s, u"tcp"_s, u"-noreset"_s});
    if (!m_server->waitForStarted(5000)) {
        *error = u"cannot run Xvfb: %1"_s.arg(m_server->errorString());
        stop();
        return false;
    }

    // One deadline for both loops below: if the number takes 4 s to arrive, 6 s are left for the
    // first connection.
    const QDeadlineTimer deadline(kStartTimeoutMs);
    QByteArray number;
    for (;;) {
        // Read first: hasExited() may already have buffered what Xvfb wrote.
        number += m_server->readAllStandardOutput();
        // Output may arrive in pieces; without the newline, "1" could be the beginning of "12".
        if (number.endsWith('\n'))
            break;
        if (deadline.hasExpired() || hasExited(*m_server)) {
            *error = u"Xvfb gave no display number within %1 ms:\n%2"_s.arg(kStartTimeoutMs).arg(log());
            // The message is complete by now; stop() deletes the directory that log() reads from.
            stop();
            return false;
        }
        // Sleeps until output arrives, 50 ms at most, so that the deadline and an early exit are
        // noticed soon.
        m_server->waitForReadyRead(50);
    }
    bool isNumber = false;
    // Only the check matters here; the name below is built from the text, "99\n" giving ":99".
    number.trimmed().toInt(&isNumber);
    if (!isNumber) {
        *error = u"Xvfb wrote \"%1\" instead of a display number"_s.arg(QString::fromLocal8Bit(number));
        stop();
        return false;
    }
    m_displayName = u":"_s + QString::fromLatin1(number.trimmed());

    for (;;) {
        // Each attempt is a new connection, closed again at once, since a failed one does not
        // recover.
        if (Connection(m_displayName).ok())
            break;
        if (deadline.hasExpired() || hasExited(*m_server)) {
            *error = u"Xvfb on %1 did not accept clients within %2 ms:\n%3"_s.arg(m_displayName)
                         .arg(kStartTimeoutMs)
                         .arg(log());
            stop();
            return false;
        }
        QThread::msleep(20);
    }

    if (withTrayHost && !startTrayHost(error)) {
        stop();
        return false;
    }
    return true;
}

// May be called again after stopTrayHost() or after trayer ended by itself, but not while it runs.
// Returns once applications can dock their icons.
bool PrivateXDisplay::startTrayHost(QString *error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    if (!isRunning()) {
        *error = u"no X display to start a tray host on"_s;
        return false;
    }
    if (isTrayHostRunning()) {
        *error = u"tray host already running"_s;
        return false;
    }
    // Drops what is left of a trayer that ended by itself.
    m_trayHost.reset();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, m_displayName);
    // Nothing of the user's desktop session may load into it.
    for (const QString &name : {u"WAYLAND_DISPLAY"_s, u"GTK_MODULES"_s, u"DBUS_SESSION_BUS_ADDRESS"_s})
        env.remove(name);
    env.insert(u"NO_AT_BRIDGE"_s, u"1"_s);

    m_trayHost = std::make_unique<QProcess>();
    m_trayHost->setProcessEnvironment(env);
    m_trayHost->setStandardInputFile(QProcess::nullDevice());
    m_trayHost->setStandardOutputFile(QProcess::nullDevice());
    // Appending keeps the output of earlier runs on this display when the tray host is restarted.
    m_trayHost->setStandardErrorFile(QDir(m_dir->path()).filePath(u"trayer.log"_s), QIODevice::Append);
    TieToParent(*m_trayHost);
    m_trayHost->start(u"trayer"_s, {u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--widthtype"_s,
                                    u"request"_s, u"--height"_s, u"24"_s, u"--transparent"_s, u"false"_s});
    if (!m_trayHost->waitForStarted(5000)) {
        *error = u"cannot run trayer: %1"_s.arg(m_trayHost->errorString());
        m_trayHost.reset();
        return false;
    }
    // A tray host announces itself by taking the _NET_SYSTEM_TRAY_S0 selection; until then
    // applications find no tray.
    if (!waitForTrayManager(true, kStartTimeoutMs)) {
        *error = u"trayer did not become the tray manager of %1 within %2 ms:\n%3"_s.arg(m_displayName)
                     .arg(kStartTimeoutMs)
                     .arg(log());
        // trayer may still be running without having become the manager, so it is ended rather
        // than just forgotten.
        endProcess(m_trayHost, "trayer");
        return false;
    }
    return true;
}

// True only if trayer was still alive and the selection became free within 5 s; a trayer that had
// already died gives false.
bool PrivateXDisplay::stopTrayHost()
{
    if (!m_trayHost)
        return false;
    // Has to be asked first, as endProcess() empties the pointer.
    const bool wasRunning = !hasExited(*m_trayHost);
    endProcess(m_trayHost, "trayer");
    // The server clears the selection when trayer's connection closes, which
    // may be a little after the process has been reaped.
    return wasRunning && waitForTrayManager(false, 5000);
}

bool PrivateXDisplay::isTrayHostRunning() const
{
    return m_trayHost && !hasExited(*m_trayHost);
}

bool PrivateXDisplay::isTrayManagerPresent() const
{
    if (!isRunning())
        return false;
    const Connection c(m_displayName);
    return c.ok() && c.selectionOwner(c.atom("_NET_SYSTEM_TRAY_S0")) != XCB_NONE;
}

bool PrivateXDisplay::waitForTrayManager(bool present, int timeoutMs) const
{
    // Only a wait for the manager to appear can be cut short by trayer's end; a wait for it to go
    // expects exactly that end.
    return waitForSelection("_NET_SYSTEM_TRAY_S0", present, timeoutMs, present ? m_trayHost.get() : nullptr);
}

// Gives up early when `owner`, the process that should take the selection,
// has ended.
bool PrivateXDisplay::waitForSelection(const char *name, bool owned, int timeoutMs, QProcess *owner) const
{
    const Connection c(m_displayName);
    if (!c.ok())
        return false;
    const xcb_atom_t selection = c.atom(name);
    // The atom keeps its value while the server runs, so one lookup serves the whole loop.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Checked before the deadline, so even a timeout of 0 gets one look.
        if ((c.selectionOwner(selection) != XCB_NONE) == owned)
            return true;
        if (deadline.hasExpired() || (owner && hasExited(*owner)))
            return false;
        QThread::msleep(20);
    }
}

// Ready means that openbox owns WM_S0, the selection a window manager holds for screen 0.
bool PrivateXDisplay::startWindowManager(QString *error)
{
    if (!isRunning()) {
        *error = u"no X display to start a window manager on"_s;
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, m_displayName);
    env.insert(u"XDG_CONFIG_HOME"_s, m_dir->path()); // openbox's defaults, not the user's
    env.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(env);
    m_windowManager->setStandardInputFile(QProcess::nullDevice());
    m_windowManager->setStandardOutputFile(QProcess::nullDevice());
    m_windowManager->setStandardErrorFile(QDir(m_dir->path()).filePath(u"openbox.log"_s), QIODevice::Append);
    TieToParent(*m_windowManager);
    m_windowManager->start(u"openbox"_s, {u"--sm-disable"_s});
    if (!m_windowManager->waitForStarted(5000)) {
        *error = u"cannot run openbox: %1"_s.arg(m_windowManager->errorString());
        m_windowManager.reset();
        return false;
    }
    if (!waitForSelection("WM_S0", true, kStartTimeoutMs, m_windowManager.get())) {
        *error = u"openbox did not become the window manager of %1:\n%2"_s.arg(m_displayName, log());
        endProcess(m_windowManager, "openbox");
        return false;
    }
    return true;
}

void PrivateXDisplay::stopWindowManager()
{
    if (!m_windowManager)
        return;
    endProcess(m_windowManager, "openbox");
    // Waits for the server to notice the closed connection, so the selection is normally free for
    // the next window manager on return.
    waitForSelection("WM_S0", false, 5000);
}

// Finds top-level windows that carry trayer's pid, then looks below them for one that carries
// `pid`. An application window lying directly on the root does not count as embedded. Both
// programs must set _NET_WM_PID.
bool PrivateXDisplay::hasWindowEmbeddedInTray(qint64 pid) const
{
    if (!isTrayHostRunning())
        return false;
    const qint64 trayPid = m_trayHost->processId();
    const Connection c(m_displayName);
    if (!c.ok())
        return false;
    const xcb_atom_t pidAtom = c.atom("_NET_WM_PID");
    for (xcb_window_t topLevel : c.children(c.root())) {
        if (c.pid(topLevel, pidAtom) == trayPid && hasWindowOf(c, topLevel, pid, pidAtom))
            return true;
    }
    return false;
}

// Ends the clients before the server, so they are not cut off from a vanished display. The
// directory goes last, because it holds their logs and openbox's configuration home. Calling it
// again, or after a partial start, does nothing further.
void PrivateXDisplay::stop()
{
    endProcess(m_windowManager, "openbox");
    endProcess(m_trayHost, "trayer");
    endProcess(m_server, "Xvfb");
    m_displayName.clear();
    m_dir.reset();
}

bool PrivateXDisplay::isRunning() const
{
    return m_server && !hasExited(*m_server);
}

// The three sections are there even when empty; after stop() the whole result is empty.
QString PrivateXDisplay::log() const
{
    if (!m_dir)
        return {};
    const QDir dir(m_dir->path());
    return u"--- Xvfb:\n"_s + readFile(dir.filePath(u"xvfb.log"_s)) + u"--- trayer:\n"_s
        + readFile(dir.filePath(u"trayer.log"_s)) + u"--- openbox:\n"_s
        + readFile(dir.filePath(u"openbox.log"_s));
}

namespace {
// Not owned: whoever registers a display must replace or clear this pointer before destroying it.
PrivateXDisplay *g_display = nullptr;
}

PrivateXDisplay *XDisplayEnvironment::display()
{
    return g_display;
}

QString XDisplayEnvironment::displayName()
{
    return g_display ? g_display->displayName() : QString();
}

void XDisplayEnvironment::setDisplay(PrivateXDisplay *display)
{
    g_display = display;
}

// False without a registered display, as well as when the tray host was not running.
bool StopTrayHost()
{
    return g_display && g_display->stopTrayHost();
}

// Callers get only a bool, so the reason is printed here.
bool StartTrayHost()
{
    if (!g_display)
        return false;
    QString error;
    if (!g_display->startTrayHost(&error)) {
        std::fprintf(stderr, "cannot start the tray host: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace testsupport
